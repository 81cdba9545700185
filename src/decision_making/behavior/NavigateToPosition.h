#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATETOPOSITION_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATETOPOSITION_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "korvane_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

/**
 * Walks to a target pose. Far from it the agent follows the factory's
 * potential-field navigation toward the target's position; near it (with a
 * hysteresis, so it does not flip at the threshold) the agent is steered
 * straight to the pose, heading included.
 */
class NavigateToPosition : public Behavior {
public:
    NavigateToPosition();
    explicit NavigateToPosition(BehaviorFactory* factory);
    ~NavigateToPosition() override;

    void behave(modeling::Modeling& modeling) override;

    virtual void configureUsingDefaultParams();
    virtual void configurePreciseModeParams();
    /** The target pose in the field frame: heading psi, then x and y. */
    virtual void setTarget(korvane_lib::math::Pose2D target);

    /** Walk the next step in precise mode (translation capped at the precise speed). */
    void setPreciseMode(bool precise);

    /** A limiting law that lets the dominant velocity component use its full range. */
    korvane_lib::math::Pose2D saturateWalkVelocity(korvane_lib::math::Pose2D v);

    bool isNear() const { return near; }
    const korvane_lib::math::Pose2D& getTarget() const { return target; }

private:
    double closeDistanceThreshold;
    double lowVforwardFactor;
    double lowVpsiFactor;
    double lowVbackwardFactor;
    double lowVyFactor;
    double velocityGain;
    bool near;
    korvane_lib::math::Pose2D target;
    double maxVforward;
    double maxVbackward;
    double maxVy;
    double maxVpsi;
    bool precise;
    double preciseSpeedLimit;
    NavigationHelper navigationHelper;
};

} // namespace behavior
} // namespace decision_making

#endif
