/*
 * Stores the two shared walk parameter sets, hands out copies of them, and scales a requested
 * velocity as a whole to fit one set's limits.
 */
#include "control/walking/OmnidirectionalWalkZMPParams.h"

#include <cmath>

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

namespace {

double finite(double value) {
    // An infinite component would otherwise make the factor 0 and its own product NaN.
    return std::isfinite(value) ? value : 0.0;
}

// The share of a limit; an axis without a positive limit takes no share.
double share(double value, double limit) {
    return limit > 0.0 ? value / limit : 0.0;
}

} // namespace

korvane_lib::math::Pose2D OmnidirectionalWalkZMPParams::limitVelocity(const korvane_lib::math::Pose2D& velocity) const {
    const double psi = finite(velocity.psi);
    const double x = finite(velocity.translation.x);
    const double y = finite(velocity.translation.y);
    const double sx = share(x, x >= 0.0 ? maxForwardSpeed : maxBackwardSpeed);
    const double sy = share(y, maxSidewaysSpeed);
    const double spsi = share(psi, maxTurnRate);
    const double length = std::sqrt(sx * sx + sy * sy + spsi * spsi);
    // With limits of 0.5 forward and 0.2 sideways, a request for both has length 1.414 and becomes
    // about 0.354 and 0.141. An unlimited axis adds nothing to the length but is scaled too.
    const double factor = length > 1.0 ? 1.0 / length : 1.0;
    return korvane_lib::math::Pose2D(psi * factor, x * factor, y * factor);
}

} // namespace walking
} // namespace control
