/*
 * Defines the two static parameter sets and hands out pointers to them, so a write through one
 * reaches every holder.
 */
#include "representations/NavigationParams.h"

namespace representations {

NavigationParams NavigationParams::normalParams;
NavigationParams NavigationParams::preciseParams;

NavigationParams* NavigationParams::getNavigationParams(control::walking::OmnidirectionalWalkZMParamsType type) {
    if (type == control::walking::PRECISE_PARAMS)
        return &preciseParams;
    return &normalParams;
}

} // namespace representations
