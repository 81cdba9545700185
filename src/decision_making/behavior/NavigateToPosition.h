#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATETOPOSITION_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATETOPOSITION_H

#include <cmath>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * Walks to a target pose. Far from it the agent follows the factory's
 * potential-field navigation toward the target's position, facing its way.
 * Within STEPPING_DISTANCE it steps along the field's way in its own frame
 * while it turns toward the target's heading (no more than a right angle off
 * the way), at full speed. Near the target it is steered straight to the
 * pose, heading included, at a speed proportional to the distance. Both
 * ranges have a hysteresis, so the agent does not flip at their edges.
 */
class NavigateToPosition : public Behavior {
public:
    /**
     * Distance (m) within which the agent steps to the target instead of
     * turning to face it. Stepping 3 m sideways (about 0.5 m/s) takes about
     * as long as turning a right angle, walking there forward and turning
     * back. With 4.5 m the team stepped sideways more, but in halves
     * against a second team it kept the ball in the other half less (a
     * median 42% of play over five halves, 78% over six with 3 m).
     */
    static constexpr double STEPPING_DISTANCE = 3.0;
    /** Once stepping, the agent steps until it is this many stepping distances away. */
    static constexpr double STEPPING_HYSTERESIS = 1.25;
    /** Largest angle (rad) between the way stepped and the heading held. */
    static constexpr double MAX_WAY_OFF_HEADING = M_PI / 2.0;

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
    bool isStepping() const { return stepping; }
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
    bool stepping;

    /** The stepping range's velocity (agent's frame) along the field's way (field frame). */
    korvane_lib::math::Pose2D steppingVelocity(const korvane_lib::math::Pose2D& self,
                                               const korvane_lib::math::Vector2<double>& way) const;
};

} // namespace behavior
} // namespace decision_making

#endif
