/*
 * Turns a heading error and a requested walk velocity into values within fixed limits. The heading
 * law is delegated to the angle controller, which gets the same turn-rate limit that the
 * saturation uses, so both agree on the maximum turn.
 */
#include "decision_making/behavior/NavigationHelper.h"

#include <algorithm>
#include <cmath>

#include "korvane_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;

NavigationHelper::NavigationHelper() : NavigationHelper(NavigationHelperParams::getDefaultParams()) {}

NavigationHelper::NavigationHelper(const NavigationHelperParams& params)
    : maxForwardSpeed(params.maxForwardSpeed), maxBackwardSpeed(params.maxBackwardSpeed),
      maxSidewaysSpeed(params.maxSidewaysSpeed), maxTurnRate(params.maxTurnRate),
      angleController(params.headingGain, params.maxTurnRate) {}

double NavigationHelper::controlAngle(double desired, double current) const {
    return angleController.control(desired, current);
}

Pose2D NavigationHelper::saturateWalkVelocity(const Pose2D& velocity) const {
    // Without a positive turn-rate limit the share is set to 2.0, which avoids a division by zero
    // and leaves no translation budget.
    const double turnShare = maxTurnRate > 0.0 ? std::fabs(velocity.psi) / maxTurnRate : 2.0;
    const double budget = turnShare > 1.0 ? 0.0 : 1.0 - turnShare;

    const double speed = std::sqrt(velocity.translation.x * velocity.translation.x +
                                   velocity.translation.y * velocity.translation.y);
    double ux = 0.0;
    double uy = 0.0;
    // A zero request keeps the direction at zero, since dividing by its length would give NaN.
    if (speed > 0.0) {
        ux = velocity.translation.x / speed;
        uy = velocity.translation.y / speed;
    }
    const double forwardLimit = ux >= 0.0 ? maxForwardSpeed * ux : -maxBackwardSpeed * ux;
    // With the default limits, a 150 deg/s turn and a 45 degree forward diagonal: 0.5 * 1.2 *
    // 0.707 + 0.5 * 0.65 * 0.707, about 0.65 m/s.
    const double limit = budget * forwardLimit + budget * maxSidewaysSpeed * std::fabs(uy);
    const double limitedSpeed = std::min(speed, limit);

    return Pose2D(MathUtils::saturate(velocity.psi, -maxTurnRate, maxTurnRate), limitedSpeed * ux,
                  limitedSpeed * uy);
}

} // namespace behavior
} // namespace decision_making
