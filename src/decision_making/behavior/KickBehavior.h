#ifndef DECISION_MAKING_BEHAVIOR_KICKBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_KICKBEHAVIOR_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/kick_behavior/Kick.h"
#include "decision_making/behavior/kick_behavior/KickManager.h"
#include "decision_making/behavior/kick_behavior/KickParameters.h"
#include "korvane_lib/math/Pose2D.h"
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
     * KICK_HEADING_TOLERANCE (rad) of the kick heading. The swing meets a
     * ball within about 3 cm forward and 1.5 cm sideways of that point, but a
     * faster swing needs it within about 1 cm, so the kick waits for the ball
     * within these narrower distances: while the walk stops, its last steps
     * still carry the agent a few millimetres.
     */
    static constexpr double STRIKE_TOLERANCE_FORWARD = 0.005;
    static constexpr double STRIKE_TOLERANCE_SIDEWAYS = 0.01;
    static constexpr double KICK_HEADING_TOLERANCE = 0.15;
    /**
     * The way out of a final approach that does not settle within the narrow
     * window (a ball the walk keeps stepping past): after this many cycles of
     * final approach the kick starts anywhere the swing still meets the ball,
     * WIDE_TOLERANCE_FORWARD and WIDE_TOLERANCE_SIDEWAYS (m) around the point.
     */
    static constexpr int FINAL_APPROACH_PATIENCE = 150;
    static constexpr double WIDE_TOLERANCE_FORWARD = 0.03;
    static constexpr double WIDE_TOLERANCE_SIDEWAYS = 0.015;
    /**
     * The fine approach aims this far (m) beyond the kick pose, along the kick
     * heading, while it is farther than FINAL_APPROACH_DISTANCE from it: its
     * walk requests shrink with the distance left and aimed at the pose itself
     * they would fade before it.
     */
    static constexpr double APPROACH_LEAD = 0.025;
    /**
     * Within this distance (m) of the kick pose the agent steps the ball onto
     * the strike point, steered by where it sees the ball: each velocity
     * component is FINAL_APPROACH_GAIN (1/s) times what is left to go, at least
     * FINAL_MIN_FORWARD and FINAL_MIN_SIDEWAYS (m/s), at most FINAL_MAX_SPEED
     * (m/s). The walk does not move on requests this small on every body type
     * (it steps on the spot), so what is left to go also adds up, at
     * FINAL_APPROACH_INTEGRAL_GAIN (1/s^2) and up to FINAL_MAX_INTEGRAL (m/s),
     * until the agent moves: the request grows from the smallest speed on, at
     * any distance of the final approach (a proportional request of a few
     * centimetres is as small as the walk ignores). The sum is dropped when the
     * error changes sign, and when the agent leaves the final approach, which
     * also restarts its patience count. Once the kick is asked for, it stays asked for while the
     * ball is within the wide tolerance: the walk has begun to stop, and a walk
     * request then would start it anew.
     * The agent turns toward the kick heading at FINAL_TURN_GAIN (1/s) times
     * the heading error, at most FINAL_MAX_TURN (rad/s). Coming round the ball
     * it faces the ball, 0.4-0.5 rad off the kick heading; at half this gain
     * the kick waited about a second for that turn, and as long for the last
     * 0.11 m from straight behind at a forward gain of 1.5.
     */
    static constexpr double FINAL_APPROACH_DISTANCE = 0.12;
    static constexpr double FINAL_APPROACH_GAIN = 2.5;
    static constexpr double FINAL_MIN_FORWARD = 0.05;
    static constexpr double FINAL_MIN_SIDEWAYS = 0.04;
    static constexpr double FINAL_MAX_SPEED = 0.2;
    static constexpr double FINAL_APPROACH_INTEGRAL_GAIN = 2.0;
    static constexpr double FINAL_MAX_INTEGRAL = 0.08;
    static constexpr double FINAL_TURN_GAIN = 4.0;
    static constexpr double FINAL_MAX_TURN = 0.8;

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
    /** The walk velocity of the final approach, from the last state decision's errors. */
    korvane_lib::math::Pose2D finalApproachVelocity();
    /** Drops the final approach's patience count and sums. */
    void restartFinalApproach();

    kick_behavior::KickManager kickManager;
    kick_behavior::KickParameters kickParameters;
    korvane_lib::math::Vector2<double> target;
    int state;
    double kickHeading;
    korvane_lib::math::Vector2<double> kickPosition;
    double circlingDirection;
    // Where the ball lies, seen from the agent, off the strike point (m), and
    // the kick heading's error (rad), as the last state decision found them.
    korvane_lib::math::Vector2<double> strikeError;
    double headingError;
    // Whether the last state decision found the agent within
    // FINAL_APPROACH_DISTANCE of the kick pose.
    bool inFinalApproach;
    int finalApproachCycles;
    // The final approach's sums of what is left to go, forward and sideways.
    korvane_lib::math::Vector2<double> approachIntegral;
    std::shared_ptr<kick_behavior::Kick> kick;
};

} // namespace behavior
} // namespace decision_making

#endif
