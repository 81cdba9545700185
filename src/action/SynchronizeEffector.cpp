/*
 * Gives the fixed closing command, which needs no stored state.
 */
#include "action/SynchronizeEffector.h"

namespace action {

std::string SynchronizeEffector::toString() {
    return "(syn)";
}

} // namespace action
