/*
 * Picks one action per step from the play mode number and from whether this agent is the closest
 * to the ball. The actions either run another behaviour from the factory and take over its
 * request, or work out a target pose and hand it to goToPosition(). Formation places come in two
 * forms: unchanged through NavigateToStaticPosition, or fetched here first so that x can be capped
 * before walking.
 */
#include "decision_making/behavior/DeadBallBehavior.h"

#include <algorithm>
#include <cmath>

#include "decision_making/behavior/BeamBehavior.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/positioning/BasicDefensePositioning.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/KorvaneConstants.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

DeadBallBehavior::DeadBallBehavior()
    : Behavior(), beamRequest(), playMode(0), playSide(0),
      delaunayPositioning(representations::KorvaneConstants::FORMATION_FOLDER) {}

// The positioning is built from the formation folder here, once, and then reused by each step that
// needs a capped place.
DeadBallBehavior::DeadBallBehavior(BehaviorFactory* factory)
    : Behavior(factory), beamRequest(), playMode(0), playSide(0),
      delaunayPositioning(representations::KorvaneConstants::FORMATION_FOLDER) {}

DeadBallBehavior::~DeadBallBehavior() = default;

void DeadBallBehavior::behave(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    playMode = worldModel.getPlayMode();
    const bool closest = worldModel.selfIsClosestToBall();
    const korvane_lib::math::Vector3<double> goal = worldModel.getTheirGoalPosition();
    // A mode without a case, such as 3, falls to the default and leaves the requests of the
    // previous step as they were.
    switch (playMode) {
    case 0:
    case 13:
    case 14: {
        BeamBehavior* beam = factory->getBeamBehavior();
        beam->behave(modeling);
        beamRequest = beam->getBeamRequest();
        break;
    }
    case 1:
        // Only the closest agent goes for the ball, so that teammates do not crowd it. It aims 5 m
        // to the side of the goal centre: with the goal at (15, 0) the kick goes toward (15, -5).
        if (closest) {
            kickToward(modeling, Vector2<double>(goal.x, goal.y - 5.0));
        } else {
            goToDelaunayPositioningSaturatedInX(modeling, 0.0);
        }
        break;
    case 2:
        // Here even the closest agent keeps its place. With v = -1 the caps are x = -3.3 for
        // agents 6 to 8 and x = -2.5 for agents 9 to 11, one metre deeper than in mode 1.
        goToDelaunayPositioningSaturatedInX(modeling, -1.0);
        break;
    case 4:
    case 6:
    case 10:
    case 15:
        if (closest) {
            kickToward(modeling, Vector2<double>(goal.x, goal.y));
        } else {
            goToDelaunayPositioning(modeling);
        }
        break;
    case 5:
    case 7:
    case 9:
    case 11:
    case 16:
        // The closest agent stands in the ball's way while the others take defensive places;
        // nobody is sent to the ball itself.
        if (closest) {
            goToBarrierPositioning(modeling);
        } else {
            goToDefensePositioning(modeling);
        }
        break;
    case 8:
        goToDelaunayPositioning(modeling);
        break;
    case 12:
    case 17:
        // The same caps as in mode 1, but without a kicker.
        goToDelaunayPositioningSaturatedInX(modeling, 0.0);
        break;
    default:
        break;
    }
}

void DeadBallBehavior::goToDelaunayPositioning(modeling::Modeling& modeling) {
    NavigateToStaticPosition* navigate = factory->getNavigateToStaticPosition();
    navigate->behave(modeling);
    movementRequest = navigate->getMovementRequest();
}

// Only x is limited; y and the heading stay as the formation gives them, and agents 1 to 5 are not
// limited at all. For v = 0, agent 7 with a place at x = 1.0 goes to -2.3, while a place at x =
// -6.0 is already deeper and is kept.
void DeadBallBehavior::goToDelaunayPositioningSaturatedInX(modeling::Modeling& modeling, double v) {
    Pose2D place = delaunayPositioning.getAgentPosition(modeling);
    const int number = modeling.getAgentModel().getAgentNumber();
    if (number >= 6 && number <= 8) {
        place.translation.x = std::min(place.translation.x, v - 2.3);
    } else if (number >= 9 && number <= 11) {
        place.translation.x = std::min(place.translation.x, v - 1.5);
    }
    goToPosition(modeling, place);
}

void DeadBallBehavior::goToBarrierPositioning(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const korvane_lib::math::Vector3<double> own = worldModel.getOwnGoalPosition();
    const Vector2<double> difference(own.x - ball.x, own.y - ball.y);
    const double length = std::hypot(difference.x, difference.y);
    // Scales the vector to the own goal to the barrier distance: with the ball at (0, 0) and the
    // goal at (-15, 0) the point is (-2, 0), heading 0. A ball exactly on the goal position would
    // divide by zero, so the ball's own position is used then.
    const Vector2<double> point = length > 0.0 ? ball + difference * (BARRIER_DISTANCE / length) : ball;
    // Face the ball, between it and the own goal.
    goToPosition(modeling, Pose2D(std::atan2(ball.y - point.y, ball.x - point.x), point));
}

void DeadBallBehavior::goToDefensePositioning(modeling::Modeling& modeling) {
    // Created anew for each call, so nothing is remembered from one step to the next.
    positioning::BasicDefensePositioning defense;
    goToPosition(modeling, defense.getAgentPosition(modeling));
}

void DeadBallBehavior::goToTheirKickOffPositioning(modeling::Modeling& modeling) {
    playSide = modeling.getWorldModel().getOurPlaySide();
    const int number = modeling.getAgentModel().getAgentNumber();
    const double sign = playSide == 0 ? -1.0 : (playSide == 1 ? 1.0 : 0.0);
    Pose2D target(0.0, 0.0, 0.0);
    if (sign != 0.0) {
        if (number == 11) {
            // Pose2D takes the heading first, then x and y. On play side 0 the sign is -1, so
            // agent 11 stands at (-2.3, 0), with agents 10 and 9 at x = -3.0, half a metre to
            // either side of its line.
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
