/*
 * Turns the current play-mode number into one request, a walk or a beam. behave() gets the
 * matching set play from the factory, runs it and takes over its result; mode 17 is answered by
 * this object's own formation helper instead. The other methods are building blocks that derive a
 * target from the ball, a goal, the formation or the player number and leave a movement for it. A
 * request belongs to the latest behave() call, because each call clears both requests before it
 * chooses.
 */
#include "decision_making/behavior/SetPlay.h"

#include <algorithm>
#include <cmath>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/BeforeKickOffSetPlay.h"
#include "decision_making/behavior/GameOverSetPlay.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/behavior/OpponentCornerKickSetPlay.h"
#include "decision_making/behavior/OpponentFreeKickSetPlay.h"
#include "decision_making/behavior/OpponentGoalKickSetPlay.h"
#include "decision_making/behavior/OpponentGoalSetPlay.h"
#include "decision_making/behavior/OpponentKickInSetPlay.h"
#include "decision_making/behavior/OpponentKickOffSetPlay.h"
#include "decision_making/behavior/OpponentOffsideSetPlay.h"
#include "decision_making/behavior/OwnCornerKickSetPlay.h"
#include "decision_making/behavior/OwnFreeKickSetPlay.h"
#include "decision_making/behavior/OwnGoalKickSetPlay.h"
#include "decision_making/behavior/OwnGoalSetPlay.h"
#include "decision_making/behavior/OwnKickInSetPlay.h"
#include "decision_making/behavior/OwnKickOffSetPlay.h"
#include "decision_making/behavior/OwnOffsideSetPlay.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

// The point at the given distance from the ball toward the goal point; the
// ball itself when it lies on the goal point, where no direction exists.
Vector2<double> pointTowards(const Vector2<double>& ball, const Vector2<double>& goal, double distance) {
    const Vector2<double> difference = goal - ball;
    const double length = std::hypot(difference.x, difference.y);
    // Written as a negation so that a NaN length is caught along with zero; dividing by either
    // would give a point that is not a number.
    if (!(length > 0.0)) {
        return ball;
    }
    // The factor keeps the direction and sets the length: ball (0, 0), goal (-10, 0) and distance
    // 2.3 give 0.23 and the point (-2.3, 0).
    return ball + difference * (distance / length);
}

// Drops the height of a goal position, since targets on the pitch are computed in x and y alone.
Vector2<double> planar(const korvane_lib::math::Vector3<double>& v) {
    return Vector2<double>(v.x, v.y);
}

} // namespace

SetPlay::SetPlay() : Behavior(), beamRequest(), playMode(0), playSide(0) {}

SetPlay::SetPlay(BehaviorFactory* factory) : Behavior(factory), beamRequest(), playMode(0), playSide(0) {}

SetPlay::~SetPlay() = default;

// The caller shares ownership of the pose, so a pointer taken here outlives the reset in the next
// behave().
std::shared_ptr<Pose2D> SetPlay::getBeamRequest() {
    return beamRequest;
}

void SetPlay::behave(modeling::Modeling& modeling) {
    playMode = modeling.getWorldModel().getPlayMode();
    // Both are cleared before the choice, so a mode that runs nothing leaves no request from an
    // earlier cycle, and a mode that fills one cannot leave the other set.
    movementRequest.reset();
    beamRequest.reset();

    // A set play that ends in a beam pose, and one that ends in a movement.
    auto runForBeam = [&](auto* setPlay) {
        // The set play has to run first: its request is the outcome of this call, and reading it
        // earlier would give the pose of a previous cycle.
        setPlay->behave(modeling);
        beamRequest = setPlay->getBeamRequest();
    };
    auto runForMovement = [&](Behavior* setPlay) {
        setPlay->behave(modeling);
        movementRequest = setPlay->getMovementRequest();
    };

    switch (playMode) {
    case 0:
        runForBeam(factory->getBeforeKickOffSetPlay());
        break;
    case 1:
        runForMovement(factory->getOwnKickOffSetPlay());
        break;
    case 2:
        runForMovement(factory->getOpponentKickOffSetPlay());
        break;
    // Runs no set play, so both requests stay empty after the reset above; unknown numbers in the
    // default branch end the same way.
    case 3:
        break;
    case 4:
        runForMovement(factory->getOwnKickInSetPlay());
        break;
    case 5:
        runForMovement(factory->getOpponentKickInSetPlay());
        break;
    case 6:
        runForMovement(factory->getOwnCornerKickSetPlay());
        break;
    case 7:
        runForMovement(factory->getOpponentCornerKickSetPlay());
        break;
    case 8:
        runForMovement(factory->getOwnGoalKickSetPlay());
        break;
    case 9:
        runForMovement(factory->getOpponentGoalKickSetPlay());
        break;
    case 10:
        runForMovement(factory->getOwnOffsideSetPlay());
        break;
    case 11:
        runForMovement(factory->getOpponentOffsideSetPlay());
        break;
    case 12:
        runForMovement(factory->getGameOverSetPlay());
        break;
    case 13:
        runForBeam(factory->getOwnGoalSetPlay());
        break;
    case 14:
        runForBeam(factory->getOpponentGoalSetPlay());
        break;
    case 15:
        runForMovement(factory->getOwnFreeKickSetPlay());
        break;
    case 16:
        runForMovement(factory->getOpponentFreeKickSetPlay());
        break;
    case 17:
        // A play mode whose name is not known: keep the formation place
        // until the server names a mode that is.
        goToDelaunayPositioning(modeling);
        break;
    default:
        break;
    }
}

// The choice is made afresh at each call from this agent's own world model, so a player can change
// between blocking and its formation place while the same mode lasts.
void SetPlay::blockOrKeepPlace(modeling::Modeling& modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        goToBarrierPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

// The target matters only on the kicking branch; a player that is not closest ignores it and gets
// the same formation walk as in blockOrKeepPlace().
void SetPlay::kickOrKeepPlace(modeling::Modeling& modeling, Vector2<double> target) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        kickToward(modeling, target);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

// Delegates the whole walk: the navigator computes and stores the movement, and it is copied into
// this object's request because callers read it from here.
void SetPlay::goToDelaunayPositioning(modeling::Modeling& modeling) {
    NavigateToStaticPosition* navigate = factory->getNavigateToStaticPosition();
    navigate->behave(modeling);
    movementRequest = navigate->getMovementRequest();
}

Pose2D SetPlay::calculateBarrierPositioning(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    // With the ball at (0, 0) and the own goal at (-10, 0) the point is (-2.3, 0), and the heading
    // below is atan2(0, 2.3) = 0, straight at the ball. A ball on the goal point gives atan2(0,
    // 0), which is also 0.
    const Vector2<double> point = pointTowards(ball, planar(worldModel.getOwnGoalPosition()), BARRIER_DISTANCE);
    // Stand facing the ball, between it and the own goal.
    return Pose2D(std::atan2(ball.y - point.y, ball.x - point.x), point);
}

Pose2D SetPlay::calculateReceiverPositioning(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const Vector2<double> goal = planar(worldModel.getTheirGoalPosition());
    // The point lies on the line from ball to goal: ball (0, 0) and goal (10, 0) give (2, 0). The
    // heading is then taken from that point, not from the ball.
    const Vector2<double> point = pointTowards(ball, goal, RECEIVER_DISTANCE);
    // Face the opponent goal, ready to take the pass on toward it.
    return Pose2D(std::atan2(goal.y - point.y, goal.x - point.x), point);
}

void SetPlay::goToBarrierPositioning(modeling::Modeling& modeling) {
    goToPosition(modeling, calculateBarrierPositioning(modeling));
}

void SetPlay::goToReceiverPositioning(modeling::Modeling& modeling) {
    goToPosition(modeling, calculateReceiverPositioning(modeling));
}

Vector2<double> SetPlay::kickOffPlace(Vector2<double> place, bool ownKickOff) {
    // A place that is not finite is handed back unchanged, because neither the limit nor the
    // scaling below could make a usable point of it.
    if (!std::isfinite(place.x) || !std::isfinite(place.y)) {
        return place;
    }
    // This limit comes before the circle test. It leaves x at -1.0 or less, so the distance is at
    // least 1.0 and the division below never meets zero.
    place.x = std::min(place.x, KICK_OFF_MAX_X);
    if (!ownKickOff) {
        const double distance = std::hypot(place.x, place.y);
        // The factor is above 1 here, so scaling cannot undo the limit on x. At the opponents'
        // kick-off (1, 2) first becomes (-1, 2), 2.24 m from the centre, and then about (-1.34,
        // 2.68), 3 m away. At an own kick-off it would stay (-1, 2).
        if (distance < KICK_OFF_CIRCLE_CLEARANCE) {
            // Out along the ray from the centre; the place lies in the own
            // half, so x stays negative.
            place *= KICK_OFF_CIRCLE_CLEARANCE / distance;
        }
    }
    return place;
}

void SetPlay::goToKickOffPlace(modeling::Modeling& modeling, bool ownKickOff) {
    // Only the navigator's goal point is used, not its behave(), because the point must be moved
    // into the allowed area before a movement is made from it. The heading is fixed at 0.
    NavigateToStaticPosition* navigate = factory->getNavigateToStaticPosition();
    goToPosition(modeling, Pose2D(0.0, kickOffPlace(navigate->computeGoalPoint(modeling), ownKickOff)));
}

void SetPlay::goToTheirKickOffPositioning(modeling::Modeling& modeling) {
    playSide = modeling.getWorldModel().getOurPlaySide();
    const int number = modeling.getAgentModel().getAgentNumber();
    // Zero marks a play side that is neither 0 nor 1; the target then keeps its all-zero default.
    double sign = 0.0;
    if (playSide == 0) {
        sign = -1.0;
    } else if (playSide == 1) {
        sign = 1.0;
    }
    Pose2D target(0.0, 0.0, 0.0);
    if (sign != 0.0) {
        // The sign flips only the second argument, so the two sides mirror each other: number 10
        // gets -3.0 there on side 0 and 3.0 on side 1, with 0.5 as the third argument both times.
        if (number == 11) {
            target = Pose2D(0.0, sign * 2.3, 0.0);
        } else if (number == 10) {
            target = Pose2D(0.0, sign * 3.0, 0.5);
        } else if (number == 9) {
            target = Pose2D(0.0, sign * 3.0, -0.5);
        }
    }
    goToPosition(modeling, target);
}

} // namespace behavior
} // namespace decision_making
