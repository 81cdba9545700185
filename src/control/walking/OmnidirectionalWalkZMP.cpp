#include "control/walking/OmnidirectionalWalkZMP.h"

namespace control {
namespace walking {

OmnidirectionalWalkZMP::OmnidirectionalWalkZMP(const OmnidirectionalWalkZMPParams& params)
    : params(params), odometry() {}

OmnidirectionalWalkZMP::~OmnidirectionalWalkZMP() = default;

void OmnidirectionalWalkZMP::setWalkParams(const OmnidirectionalWalkZMPParams& newParams) {
    params = newParams;
}

const OmnidirectionalWalkZMPParams& OmnidirectionalWalkZMP::getWalkParams() const {
    return params;
}

korvane_lib::math::Pose2D OmnidirectionalWalkZMP::getOdometry() const {
    return odometry;
}

} // namespace walking
} // namespace control
