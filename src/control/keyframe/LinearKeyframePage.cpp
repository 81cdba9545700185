/*
 * Plays a page by handing each interpolation to the inherited linear routine, so it prepares no
 * curves per joint.
 */
#include "control/keyframe/LinearKeyframePage.h"

namespace control {
namespace keyframe {

LinearKeyframePage::LinearKeyframePage() = default;

LinearKeyframePage::~LinearKeyframePage() = default;

std::vector<double> LinearKeyframePage::interpolate() {
    return interpolateLinearly();
}

void LinearKeyframePage::createInterpolators() {}

} // namespace keyframe
} // namespace control
