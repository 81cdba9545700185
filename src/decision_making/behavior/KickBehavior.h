#ifndef DECISION_MAKING_BEHAVIOR_KICKBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_KICKBEHAVIOR_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/kick_behavior/Kick.h"
#include "decision_making/behavior/kick_behavior/KickManager.h"
#include "decision_making/behavior/kick_behavior/KickParameters.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * Takes the agent to a kick of the ball toward a target: walk to the ball
 * (state 0, far), go around it to the side opposite the target (1, wrong
 * side), step into the kick pose (2, fine approach) and play the kick (3).
 */
class KickBehavior : public Behavior {
public:
    enum State { FAR = 0, WRONG_SIDE = 1, FINE_APPROACH = 2, KICK = 3 };

    /** Beyond this distance (m) from the kick position the agent just walks to the ball. */
    static constexpr double LONG_DISTANCE_OFFSET = 1.0;
    /** The circling radius as a share of the kick position's distance from the ball. */
    static constexpr double CIRCLE_BALL_RATIO = 0.85;
    /**
     * The kick starts only with the ball where the kicking foot strikes: seen
     * from the agent, the ball lies within these distances (m) forward and
     * sideways of where it lies at the kick pose, and the heading is within
     * KICK_HEADING_TOLERANCE (rad) of the kick heading. The motions strike a
     * ball within about 3 cm forward and 1.5 cm sideways of that point. (With a
     * 2 cm forward tolerance the fine approach could stop 2-3 cm short, where
     * its walk requests are too small to step, and never kick.)
     */
    static constexpr double STRIKE_TOLERANCE_FORWARD = 0.03;
    static constexpr double STRIKE_TOLERANCE_SIDEWAYS = 0.015;
    static constexpr double KICK_HEADING_TOLERANCE = 0.15;
    /**
     * The fine approach aims this far (m) beyond the kick pose, along the kick
     * heading. Its walk requests shrink with the distance left, and near the
     * pose they no longer beat the walk's drift: aimed at the pose itself, the
     * agent came to a stop 3-4 cm short of it, outside the strike tolerance, and
     * stood there without kicking. Aimed beyond (but within the strike
     * tolerance, where an agent without drift comes to rest), it walks into the
     * tolerance and kicks.
     */
    static constexpr double APPROACH_LEAD = 0.025;

    KickBehavior();
    explicit KickBehavior(BehaviorFactory* factory);
    ~KickBehavior() override;

    void behave(modeling::Modeling& modeling) override;

    /** The point (field frame) the ball is to be kicked toward. */
    void setTarget(korvane_lib::math::Vector2<double> target);

    void setKick(modeling::Modeling& modeling);
    void findState(modeling::Modeling& modeling);
    void doKick(modeling::Modeling& modeling);

    double getKickCostValue(modeling::Modeling& modeling);

    int getState() const { return state; }
    korvane_lib::math::Vector2<double> getKickPosition() const { return kickPosition; }
    double getKickHeading() const { return kickHeading; }

private:
    kick_behavior::KickManager kickManager;
    kick_behavior::KickParameters kickParameters;
    korvane_lib::math::Vector2<double> target;
    int state;
    double kickHeading;
    korvane_lib::math::Vector2<double> kickPosition;
    double circlingDirection;
    std::shared_ptr<kick_behavior::Kick> kick;
};

} // namespace behavior
} // namespace decision_making

#endif
