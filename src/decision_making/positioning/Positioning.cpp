/*
 * Supplies the fallback pose for a positioning that does not override it, ignoring the model.
 */
#include "decision_making/positioning/Positioning.h"

namespace decision_making {
namespace positioning {

korvane_lib::math::Pose2D Positioning::getAgentPosition(modeling::Modeling& /*modeling*/) {
    return korvane_lib::math::Pose2D();
}

} // namespace positioning
} // namespace decision_making
