#include "action/BeamEffector.h"

#include "action/EffectorText.h"
#include "korvane_lib/math/MathUtils.h"

namespace action {

BeamEffector::BeamEffector(const korvane_lib::math::Pose2D& pose) : pose(pose) {}

// The pose's heading is in radians like every angle of the agent; the
// server's beam takes its heading in degrees.
std::string BeamEffector::toString() {
    return "(beam " + formatNumber(pose.translation.x) + " " + formatNumber(pose.translation.y) + " " +
           formatNumber(korvane_lib::math::MathUtils::radiansToDegrees(pose.psi)) + ")";
}

} // namespace action
