#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATIONHELPERPARAMS_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATIONHELPERPARAMS_H

#include "korvane_lib/math/MathUtils.h"

#include <cmath>

namespace decision_making {
namespace behavior {

/** Speed limits and heading gain of the walking behaviours' velocity law. */
class NavigationHelperParams {
public:
    double maxForwardSpeed;   ///< m/s
    double maxBackwardSpeed;  ///< m/s
    double maxSidewaysSpeed;  ///< m/s
    double maxTurnRate;       ///< rad/s
    double headingGain;       ///< 1/s

    NavigationHelperParams(double maxForwardSpeed, double maxBackwardSpeed, double maxSidewaysSpeed,
                           double maxTurnRate, double headingGain)
        : maxForwardSpeed(maxForwardSpeed), maxBackwardSpeed(maxBackwardSpeed), maxSidewaysSpeed(maxSidewaysSpeed),
          maxTurnRate(maxTurnRate), headingGain(headingGain) {}

    /**
     * 1.2 m/s forward, 0.9 m/s backward, 0.65 m/s sideways, 300 deg/s turning,
     * gain pi. Forward: on the simulator the normal walk set covers about two
     * thirds of the speed asked (0.65 m/s at 0.9 m/s, about 0.75-0.8 m/s at
     * 1.2 m/s); the walk's own limit cuts what it cannot execute. Sideways:
     * the normal walk set's own limit. Turning stays above the walk's limit:
     * counted against the walk's limit, a turn of more than about 0.8 rad off
     * the heading would leave the helper no translation at all, while the
     * walk's own limit keeps part of it.
     */
    static NavigationHelperParams getDefaultParams() {
        return NavigationHelperParams(1.2, 0.9, 0.65, korvane_lib::math::MathUtils::degreesToRadians(300.0), M_PI);
    }
};

} // namespace behavior
} // namespace decision_making

#endif
