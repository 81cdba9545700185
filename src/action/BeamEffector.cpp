#include "action/BeamEffector.h"

#include "action/EffectorText.h"

namespace action {

BeamEffector::BeamEffector(const korvane_lib::math::Pose2D& pose) : pose(pose) {}

std::string BeamEffector::toString() {
    return "(beam " + formatNumber(pose.translation.x) + " " + formatNumber(pose.translation.y) + " " +
           formatNumber(pose.psi) + ")";
}

} // namespace action
