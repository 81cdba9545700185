#include "control/walking/OmnidirectionalWalkZMPParams.h"

namespace control {
namespace walking {

OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::normalParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::preciseParams;

OmnidirectionalWalkZMPParams
OmnidirectionalWalkZMPParams::getOmnidirectionalWalkZMPParams(OmnidirectionalWalkZMParamsType type) {
    if (type == PRECISE_PARAMS)
        return preciseParams;
    return normalParams;
}

} // namespace walking
} // namespace control
