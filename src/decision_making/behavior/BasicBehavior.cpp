/*
 * Runs a ball routine as a state machine that is advanced once and then acted on in the same
 * cycle. changeBasicBehaviorState() recomputes three target poses from the current ball and goal
 * and picks the next state from distances and heading; perform() then turns that state into a
 * movement request using those poses, so it has to run second. The state and kick clock persist
 * between cycles. While the agent is not the closest to the ball they stay frozen and the static
 * position navigation supplies the request instead.
 */
#include "decision_making/behavior/BasicBehavior.h"

#include <cmath>
#include <string>

#include "control/KickRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/ConductBall.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/AgentPerception.h"
#include "utils/roboviz/Roboviz.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

// A zero-length vector yields (0, 0) instead of a division by zero; a target built from it then
// falls on the ball itself.
Vector2<double> unit(const Vector2<double>& v) {
    const double length = std::hypot(v.x, v.y);
    return length > 0.0 ? v / length : Vector2<double>(0.0, 0.0);
}

double distance(const Vector2<double>& a, const Vector2<double>& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Without a perception object the time reads 0.0, so while that lasts the difference tested in
// KICK cannot grow.
double globalTime(modeling::Modeling& modeling) {
    perception::AgentPerception* perception = modeling.getAgentModel().getAgentPerception();
    return perception != nullptr ? perception->getGlobalTime() : 0.0;
}

} // namespace

BasicBehavior::BasicBehavior()
    : Behavior(), behindBallPosition(), safePosition(), kickingPosition(), distanceToBehindBall(0.0),
      headingError(0.0), kickClock(0.0), state(START) {}

BasicBehavior::BasicBehavior(BehaviorFactory* factory)
    : Behavior(factory), behindBallPosition(), safePosition(), kickingPosition(), distanceToBehindBall(0.0),
      headingError(0.0), kickClock(0.0), state(START) {}

BasicBehavior::~BasicBehavior() = default;

int BasicBehavior::getState() const {
    return state;
}

double BasicBehavior::calculateTargetAngle(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const korvane_lib::math::Vector3<double> goal = worldModel.getTheirGoalPosition();
    return std::atan2(goal.y - ball.y, goal.x - ball.x);
}

Pose2D BasicBehavior::pointBehindBall(modeling::Modeling& modeling, double distanceFromBall) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const Vector2<double> self = worldModel.getSelf().getPosition().translation;
    const korvane_lib::math::Vector3<double> goal3 = worldModel.getTheirGoalPosition();
    const Vector2<double> goal(goal3.x, goal3.y);
    // Close to the goal the line from the ball is too short to aim along;
    // then line up on the agent's own line to the goal.
    const Vector2<double> direction = distance(goal, ball) > 2.0 ? unit(goal - ball) : unit(goal - self);
    return Pose2D(calculateTargetAngle(modeling), ball - direction * distanceFromBall);
}

Pose2D BasicBehavior::calculateBehindBallPosition(modeling::Modeling& modeling) {
    return pointBehindBall(modeling, 0.2);
}

Pose2D BasicBehavior::calculateSafePosition(modeling::Modeling& modeling) {
    return pointBehindBall(modeling, 0.5);
}

Pose2D BasicBehavior::calculateKickingPosition(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const korvane_lib::math::Vector3<double> goal3 = worldModel.getTheirGoalPosition();
    // One fifteenth of a metre, about 0.067, behind the ball: for a ball at (10, 0) and a goal at
    // (15, 0) the place is (9.933, 0), before the sideways shift.
    Vector2<double> place = ball - unit(Vector2<double>(goal3.x, goal3.y) - ball) / 15.0;
    // The kick engine kicks with the right foot: the ball goes in front of it.
    place.y += 0.04;
    return Pose2D(calculateTargetAngle(modeling), place);
}

// Makes at most one transition per call. The poses are refreshed before the switch because its
// distances are measured to them, and they move with the ball.
void BasicBehavior::changeBasicBehaviorState(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    behindBallPosition = calculateBehindBallPosition(modeling);
    safePosition = calculateSafePosition(modeling);
    kickingPosition = calculateKickingPosition(modeling);

    const Pose2D self = worldModel.getSelf().getPosition();
    const Vector2<double> s = self.translation;
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const korvane_lib::math::Vector3<double> goal3 = worldModel.getTheirGoalPosition();
    const Vector2<double> goal(goal3.x, goal3.y);
    distanceToBehindBall = distance(s, behindBallPosition.translation);
    // The difference must be wrapped before the tolerance test: headings 3.1 and -3.1 differ by
    // 6.2 as plain numbers but are only about 0.083 rad apart, well inside the 0.1745 allowed.
    headingError = MathUtils::normalizeAngle(self.psi - calculateTargetAngle(modeling));
    const bool headingOk = std::fabs(headingError) <= SAFE_ANGLE_DISPLACEMENT;

    switch (state) {
    case GO_BEHIND_BALL:
        // Being ahead of the ball in x is checked before the distances, since walking on from
        // there could push the ball backwards.
        if (s.x > ball.x) {
            state = RETREAT;
        } else if (distanceToBehindBall > 0.8) {
            state = GO_BEHIND_BALL;
        } else if (!headingOk) {
            state = TURN_TO_GOAL;
        } else {
            state = CONDUCT_BALL;
        }
        break;
    case CONDUCT_BALL:
        // Looser limits than on the way in: conducting starts within 0.8 of the behind-ball pose
        // but is given up only beyond 2.0, and the agent may be 0.2 ahead of the ball. The gap
        // keeps the state from flipping at a single threshold.
        if (s.x > ball.x + 0.2) {
            state = RETREAT;
        } else if (distanceToBehindBall > 2.0) {
            // At 1.5 from the pose, for example, conducting goes on, while GO_BEHIND_BALL would
            // keep approaching.
            state = GO_BEHIND_BALL;
        } else if (distanceToBehindBall < 0.4 && distance(s, goal) < 2.0) {
            state = LINE_UP;
        } else {
            state = CONDUCT_BALL;
        }
        break;
    case RETREAT:
        // Only reaching the safe pose ends the retreat; getting behind the ball in x is not
        // enough.
        state = distance(s, safePosition.translation) < 0.2 ? GO_BEHIND_BALL : RETREAT;
        break;
    case TURN_TO_GOAL:
        if (distanceToBehindBall > 2.0) {
            state = GO_BEHIND_BALL;
        } else if (!headingOk) {
            state = TURN_TO_GOAL;
        } else {
            // A good heading leads to conducting by way of GO_BEHIND_BALL, which tests position
            // and heading again in the next cycle.
            state = GO_BEHIND_BALL;
        }
        break;
    case LINE_UP:
        if (distanceToBehindBall > 1.2) {
            state = GO_BEHIND_BALL;
        } else if (distance(s, kickingPosition.translation) <= 0.1) {
            state = KICK;
        } else {
            state = LINE_UP;
        }
        // Stamped in each LINE_UP cycle, including the one that switches to KICK, so the clock
        // holds the moment the kick state was entered. Falling back to LINE_UP restarts the count.
        kickClock = globalTime(modeling);
        break;
    case KICK:
        if (distanceToBehindBall > 1.2) {
            state = GO_BEHIND_BALL;
        } else if (distance(s, kickingPosition.translation) > 0.2) {
            // Entry needs 0.1 or less, leaving needs more than 0.2, so small sway during the kick
            // does not break it off.
            state = LINE_UP;
        } else if (globalTime(modeling) - kickClock > 5.0) {
            // If the clock was stamped at 100.0, the kick is abandoned once the time passes 105.0,
            // and the agent backs off for a new approach.
            state = RETREAT;
        } else {
            state = KICK;
        }
        break;
    // START comes through here, so the first call only selects GO_BEHIND_BALL and tests no
    // distance.
    default:
        state = GO_BEHIND_BALL;
        break;
    }
}

// The target must be set before behave(), and the request fetched after it. Needs a factory.
void BasicBehavior::navigateTo(modeling::Modeling& modeling, const Pose2D& target) {
    NavigateToPosition* navigate = factory->getNavigatePosition();
    navigate->setTarget(target);
    navigate->behave(modeling);
    movementRequest = navigate->getMovementRequest();
}

void BasicBehavior::perform(modeling::Modeling& modeling) {
    switch (state) {
    case GO_BEHIND_BALL:
        navigateTo(modeling, behindBallPosition);
        break;
    case TURN_TO_GOAL:
        behindBallPosition.psi = calculateTargetAngle(modeling);
        navigateTo(modeling, behindBallPosition);
        break;
    case CONDUCT_BALL: {
        ConductBall* conduct = factory->getConductBall();
        conduct->behave(modeling);
        movementRequest = conduct->getMovementRequest();
        break;
    }
    case RETREAT:
        navigateTo(modeling, safePosition);
        break;
    case LINE_UP:
        navigateTo(modeling, kickingPosition);
        break;
    case KICK:
        // A new request object is made in each cycle spent in KICK.
        movementRequest = std::make_shared<control::KickRequest>();
        break;
    // Leaves the movement request as it was. behave() does not get here, because the state change
    // before it has already replaced START.
    default:
        state = GO_BEHIND_BALL;
        break;
    }
}

void BasicBehavior::behave(modeling::Modeling& modeling) {
    movementRequest.reset();
    modeling::WorldModel& worldModel = modeling.getWorldModel();

    const Vector2<double> self = worldModel.getSelf().getPosition().translation;
    {
        // White; the agent's drawing sets are swapped once the cycle's drawing is done.
        static const std::string setName = "animated";
        utils::roboviz::Roboviz roboviz;
        // A vertical line one unit high at the agent's own position, drawn whether or not it is
        // the closest to the ball.
        roboviz.drawLine(static_cast<float>(self.x), static_cast<float>(self.y), 0.0f, static_cast<float>(self.x),
                         static_cast<float>(self.y), 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, &setName);
    }

    if (worldModel.selfIsClosestToBall()) {
        changeBasicBehaviorState(modeling);
        perform(modeling);
    } else {
        NavigateToStaticPosition* navigate = factory->getNavigateToStaticPosition();
        navigate->behave(modeling);
        movementRequest = navigate->getMovementRequest();
    }
}

} // namespace behavior
} // namespace decision_making
