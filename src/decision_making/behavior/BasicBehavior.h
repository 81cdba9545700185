#ifndef DECISION_MAKING_BEHAVIOR_BASICBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_BASICBEHAVIOR_H

#include "decision_making/behavior/Behavior.h"
#include "korvane_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

/**
 * A simple ball routine for the player the team names closest to the ball:
 * get 0.2 m behind the ball on the line from the opponent goal (state 0),
 * walk the ball forward (1), back off to a safe place behind it when the
 * agent got ahead of the ball (2), turn toward the goal (3), line up for the
 * kick (4) and kick with the kick engine (5). Any other player walks to its
 * place. No role runs it.
 */
class BasicBehavior : public Behavior {
public:
    enum State {
        GO_BEHIND_BALL = 0,
        CONDUCT_BALL = 1,
        RETREAT = 2,
        TURN_TO_GOAL = 3,
        LINE_UP = 4,
        KICK = 5,
        START = 6
    };
    /** Heading tolerance, 10 degrees. */
    static constexpr double SAFE_ANGLE_DISPLACEMENT = 0.17453292519943295;

    BasicBehavior();
    explicit BasicBehavior(BehaviorFactory* factory);
    ~BasicBehavior() override;

    void behave(modeling::Modeling& modeling) override;

    void changeBasicBehaviorState(modeling::Modeling& modeling);
    void perform(modeling::Modeling& modeling);
    korvane_lib::math::Pose2D calculateBehindBallPosition(modeling::Modeling& modeling);
    korvane_lib::math::Pose2D calculateSafePosition(modeling::Modeling& modeling);
    korvane_lib::math::Pose2D calculateKickingPosition(modeling::Modeling& modeling);
    /** Direction from the ball to the opponent goal's centre. */
    double calculateTargetAngle(modeling::Modeling& modeling);
    int getState() const;

private:
    /** A pose on the line from the ball away from the opponent goal, facing the goal. */
    korvane_lib::math::Pose2D pointBehindBall(modeling::Modeling& modeling, double distanceFromBall);
    void navigateTo(modeling::Modeling& modeling, const korvane_lib::math::Pose2D& target);

    korvane_lib::math::Pose2D behindBallPosition;
    korvane_lib::math::Pose2D safePosition;
    korvane_lib::math::Pose2D kickingPosition;
    double distanceToBehindBall;
    double headingError;
    double kickClock;
    int state;
};

} // namespace behavior
} // namespace decision_making

#endif
