#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATIONHELPER_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATIONHELPER_H

#include "decision_making/behavior/NavigationHelperParams.h"
#include "korvane_lib/control/AngleController.h"
#include "korvane_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

/**
 * Shared velocity law of the walking behaviours: a turn rate toward a desired
 * heading, and the limit that keeps a requested walk velocity within fixed
 * speed limits before it becomes a walk request.
 */
class NavigationHelper {
public:
    NavigationHelper();
    explicit NavigationHelper(const NavigationHelperParams& params);

    /** Turn rate toward the desired heading: gain times the wrapped error, limited to the turn-rate limit. */
    double controlAngle(double desired, double current) const;

    /**
     * The velocity limited to the speed budget: turning uses up the translation
     * budget in proportion to the turn rate (none left at the turn-rate limit),
     * and the remaining speed limit is the forward or backward limit weighted by
     * the forward share of the direction plus the sideways limit weighted by its
     * sideways share. The direction of travel is kept; only the speed shrinks.
     */
    korvane_lib::math::Pose2D saturateWalkVelocity(const korvane_lib::math::Pose2D& velocity) const;

private:
    double maxForwardSpeed;
    double maxBackwardSpeed;
    double maxSidewaysSpeed;
    double maxTurnRate;
    korvane_lib::control::AngleController angleController;
};

} // namespace behavior
} // namespace decision_making

#endif
