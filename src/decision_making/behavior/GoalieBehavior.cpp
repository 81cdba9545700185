/*
 * Runs the goalkeeper as a small state machine that picks one helper behaviour per cycle and takes
 * over its movement request. behave first measures the distances and the ball speed, then makes at
 * most one state change from them, and finally lets perform configure and run the helper for the
 * new state. The helpers come from the factory, so their targets are set again in each cycle
 * before they run.
 */
#include "decision_making/behavior/GoalieBehavior.h"

#include <cmath>
#include <limits>
#include <string>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/Keep.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "modeling/AgentModel.h"
#include "modeling/FieldDescription.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/OtherPlayer.h"
#include "utils/roboviz/Roboviz.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

const std::string DRAWING_SET = "animated";
constexpr double DIVE_LATERAL_DISTANCE = 0.2;
// This lies above SLOW_BALL_SPEED on purpose of the tests below: a ball at speed 0.3 is neither
// dived for nor, outside a goal kick, walked to or cleared.
constexpr double DIVE_BALL_SPEED = 0.5;
constexpr double CLEAR_DISTANCE = 0.5;
constexpr double SLOW_BALL_SPEED = 0.2;
constexpr double GO_TO_BALL_GOAL_DISTANCE = 2.0;

Vector2<double> ownGoal(modeling::WorldModel& worldModel) {
    const korvane_lib::math::Vector3<double> goal = worldModel.getOwnGoalPosition();
    return Vector2<double>(goal.x, goal.y);
}

} // namespace

GoalieBehavior::GoalieBehavior() : GoalieBehavior(nullptr) {}

GoalieBehavior::GoalieBehavior(BehaviorFactory* factory)
    : Behavior(factory), state(HOLD_POSITION), previousState(HOLD_POSITION), ballToGoalDistance(0.0), ballToSelfDistance(0.0), ballSpeed(0.0),
      closestOpponentToGoalDistance(0.0) {}

GoalieBehavior::~GoalieBehavior() = default;

// The tests in changeStates read these members rather than measuring again, so this has to run
// first in a cycle or they would judge an old ball.
void GoalieBehavior::calculateParameters(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const Vector2<double> self = worldModel.getSelf().getPosition().translation;
    const Vector2<double> goal = ownGoal(worldModel);

    ballToGoalDistance = (ball - goal).length();
    ballToSelfDistance = (ball - self).length();
    ballSpeed = worldModel.getBall().getVelocity().translation.length();
    // With no opponent known, nobody threatens the goal: the go-to-ball test
    // then depends on the ball alone.
    closestOpponentToGoalDistance = std::numeric_limits<double>::infinity();
    const auto& opponentsFromBall = worldModel.getOpponentsFromBall();
    if (!opponentsFromBall.empty() && opponentsFromBall.front().second != nullptr) {
        closestOpponentToGoalDistance = (opponentsFromBall.front().second->getPosition().translation - goal).length();
    }
}

// All conditions must hold together: the ball is near the goal, in front of the agent, fast, and
// passing more than 0.2 m to one side. A ball coming straight at the agent therefore triggers no
// dive, and neither does the team's own goal kick.
bool GoalieBehavior::evaluateDive(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const Vector2<double> self = worldModel.getSelf().getPosition().translation;
    return ballToGoalDistance < modeling::FieldDescription::PENALTY_AREA_LENGTH && ball.x > self.x &&
           std::fabs(ball.y - self.y) > DIVE_LATERAL_DISTANCE && ballSpeed > DIVE_BALL_SPEED &&
           worldModel.getPlayMode() != OWN_GOAL_KICK;
}

bool GoalieBehavior::evaluateLongKick(modeling::Modeling& modeling) {
    return modeling.getWorldModel().getPlayMode() == OWN_GOAL_KICK ||
           (ballToSelfDistance < CLEAR_DISTANCE && ballSpeed < SLOW_BALL_SPEED);
}

bool GoalieBehavior::shouldGoToBall(modeling::Modeling& modeling) {
    return modeling.getWorldModel().getPlayMode() == OWN_GOAL_KICK ||
           (ballToGoalDistance < GO_TO_BALL_GOAL_DISTANCE && closestOpponentToGoalDistance > ballToSelfDistance &&
            ballSpeed < SLOW_BALL_SPEED && !modeling.getAgentModel().hasFallenSide());
}

// A dive is tested first in each known state, so it wins over walking and clearing. HOLD_POSITION
// has no direct way to CLEAR: at an own goal kick the first cycle goes to GO_TO_BALL and the next
// to CLEAR, which then lasts as long as the play mode does, with KickBehavior doing the rest of
// the approach.
void GoalieBehavior::changeStates(modeling::Modeling& modeling) {
    switch (state) {
    case HOLD_POSITION:
        if (evaluateDive(modeling)) {
            state = CATCH;
        } else if (shouldGoToBall(modeling)) {
            state = GO_TO_BALL;
        }
        break;
    case GO_TO_BALL:
        if (evaluateDive(modeling)) {
            state = CATCH;
        } else if (evaluateLongKick(modeling)) {
            state = CLEAR;
        } else if (!shouldGoToBall(modeling)) {
            state = HOLD_POSITION;
        }
        break;
    // Both states are judged afresh in each cycle and fall back to HOLD_POSITION; if the ball is
    // still worth walking to, GO_TO_BALL follows one cycle later.
    case CATCH:
    case CLEAR:
        if (evaluateDive(modeling)) {
            state = CATCH;
        } else if (evaluateLongKick(modeling)) {
            state = CLEAR;
        } else {
            state = HOLD_POSITION;
        }
        break;
    default:
        state = HOLD_POSITION;
        break;
    }
}

Pose2D GoalieBehavior::calculatePosition(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const Vector2<double> self = worldModel.getSelf().getPosition().translation;
    const Vector2<double> goal = ownGoal(worldModel);

    // A ball exactly on the goal centre gives no direction: stand in the middle.
    const Vector2<double> onCircle =
        goal + (ball - goal).normalized() * (modeling::FieldDescription::GOAL_AREA_WIDTH / 2.0);
    // Only the sideways part of the circle point is used; the depth stays fixed in front of the
    // goal line. With a ball 3 m ahead of the goal centre and 4 m to the side, y moves by 0.8 of
    // the circle's radius, and it can never move by more than the radius.
    const Pose2D target(0.0, goal.x + DISTANCE_FROM_GOAL_LINE, onCircle.y);

    utils::roboviz::Roboviz roboviz;
    roboviz.drawLine(static_cast<float>(self.x), static_cast<float>(self.y), 0.0f,
                     static_cast<float>(target.translation.x), static_cast<float>(target.translation.y), 0.0f, 1.0f,
                     20.0f / 255.0f, 20.0f / 255.0f, 20.0f / 255.0f, &DRAWING_SET);
    // The place itself: an upright marker, as the kick approach marks its places.
    roboviz.drawLine(static_cast<float>(target.translation.x), static_cast<float>(target.translation.y), 0.0f,
                     static_cast<float>(target.translation.x), static_cast<float>(target.translation.y), 0.5f, 3.0f,
                     200.0f / 255.0f, 20.0f / 255.0f, 20.0f / 255.0f, &DRAWING_SET);
    return target;
}

void GoalieBehavior::perform(modeling::Modeling& modeling) {
    switch (state) {
    case CATCH: {
        Keep* keep = factory->getKeep();
        // One motion per stay in the catch state: while the ball keeps looking
        // dangerous after the motion, the goalkeeper stands rather than
        // throwing another one.
        if (previousState != CATCH) {
            // This must precede behave, which picks the side and start time of the catch only when
            // none is active.
            keep->startCatch();
        }
        keep->behave(modeling);
        movementRequest = keep->getMovementRequest();
        break;
    }
    case CLEAR: {
        KickBehavior* kickBehavior = factory->getKickBehavior();
        // The target must be set before behave, since KickBehavior chooses the kick by the
        // distance from ball to target.
        kickBehavior->setTarget(Vector2<double>(0.0, 0.0));
        kickBehavior->behave(modeling);
        movementRequest = kickBehavior->getMovementRequest();
        break;
    }
    case GO_TO_BALL: {
        NavigateToPosition* navigate = factory->getNavigatePosition();
        navigate->setTarget(modeling.getWorldModel().getBall().getPosition());
        navigate->behave(modeling);
        movementRequest = navigate->getMovementRequest();
        break;
    }
    default: {
        NavigateToPosition* navigate = factory->getNavigatePosition();
        navigate->setTarget(calculatePosition(modeling));
        navigate->behave(modeling);
        movementRequest = navigate->getMovementRequest();
        break;
    }
    }
}

void GoalieBehavior::behave(modeling::Modeling& modeling) {
    movementRequest.reset();
    calculateParameters(modeling);
    // Copied before changeStates so that perform can tell entering CATCH from staying in it.
    previousState = state;
    changeStates(modeling);
    // Without a factory there are no helpers to run: the state still advances, but the movement
    // request stays empty.
    if (factory != nullptr) {
        perform(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
