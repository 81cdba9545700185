#include "decision_making/behavior/DribbleBall.h"

#include <cmath>

#include "control/WalkRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/CircleBall.h"
#include "decision_making/behavior/FollowLine.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/FieldDescription.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/OtherPlayer.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

const double HALF_GOAL_AREA_WIDTH = modeling::FieldDescription::GOAL_AREA_WIDTH / 2.0;
// Within this distance (m) of the goal the goal's pull is counted three times.
constexpr double NEAR_GOAL_DISTANCE = 2.0;
// In front of the goal the pulling point moves behind the goal line as the ball comes closer than this (m).
constexpr double GOAL_TARGET_SHIFT_DISTANCE = 3.0;
// An opponent this close (m) to the ball makes the agent push straight through it.
constexpr double CONTESTED_BALL_DISTANCE = 0.5;
// A contested ball this far (radians) off the line the agent pushes along, as
// the agent sees it, gets a new line from the agent through the ball.
const double PUSH_REAIM_ANGLE = MathUtils::degreesToRadians(45.0);
// Farther than this (radians) off the heading of the line it pushes along,
// the agent turns to it on the spot.
const double PUSH_TURN_FIRST_ANGLE = MathUtils::degreesToRadians(30.0);
// Longest pause (s of game time) between two steps of one push.
constexpr double PUSH_CONTINUATION_GAP = 0.1;
// Forward speed (m/s) of the push through a contested ball.
constexpr double PUSH_FORWARD_SPEED = 0.5;
// The ball beside the goal mouth and within this distance (m) of the goal line.
constexpr double CORNER_DEPTH = 2.0;
// The dribble line runs this far (m) to the left of the ball's centre, so that
// the ball meets the toe of the right foot: walked through along its centre it
// met the gap between the feet, and the inner edge of one foot sent it off
// 30-40 degrees to one side, after which the agent stopped to turn and went
// round it.
constexpr double DRIBBLE_LINE_OFFSET = 0.05;

bool isLeftOf(const Vector2<double>& direction, const Vector2<double>& origin, const Vector2<double>& p) {
    const Vector2<double> d = p - origin;
    return direction.x * d.y - direction.y * d.x > 0.0;
}

} // namespace

DribbleBall::DribbleBall(BehaviorFactory* factory)
    : DribbleBall(factory, potential_field_navigation::PotentialFieldParameters()) {}

DribbleBall::DribbleBall(BehaviorFactory* factory,
                         const potential_field_navigation::PotentialFieldParameters& parameters)
    : Behavior(factory), state(GET_BEHIND), lastDribbleDirection(0.0, 0.0), pushingThrough(false), pushDirection(0.0),
      lastPushTime(0.0), potentialField(parameters) {}

DribbleBall::~DribbleBall() = default;

Vector2<double> DribbleBall::calculateDribbleDirection(Vector2<double> p, modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const korvane_lib::math::Vector3<double> goal3 = worldModel.getTheirGoalPosition();
    const Vector2<double> g(goal3.x, goal3.y);

    potentialField.clear();
    const Vector2<double> toGoal = g - p;
    for (representations::OtherPlayer* opponent : worldModel.getOpponents()) {
        if (opponent == nullptr) {
            continue;
        }
        const Vector2<double> o = opponent->getPosition().translation;
        if ((o - p).length() <= OPPONENT_INFLUENCE_RADIUS) {
            potentialField.addOpponent(o, isLeftOf(toGoal, p, o));
        }
    }
    for (representations::OtherPlayer* teammate : worldModel.getTeammates()) {
        if (teammate == nullptr) {
            continue;
        }
        const Vector2<double> m = teammate->getPosition().translation;
        if ((m - p).length() <= TEAMMATE_INFLUENCE_RADIUS) {
            potentialField.addTeammate(m, isLeftOf(toGoal, p, m));
        }
    }

    const double distanceToGoal = (p - g).length();
    // In the corridor in front of the opponent goal nothing holds the ball back from it.
    if (std::fabs(p.y) > HALF_GOAL_AREA_WIDTH || p.x < 0.0) {
        potentialField.addXFieldBorder(p);
    }
    potentialField.addYFieldBorder(p);

    Vector2<double> goalTarget = g;
    if (p.y > -HALF_GOAL_AREA_WIDTH && p.y < HALF_GOAL_AREA_WIDTH) {
        goalTarget.x = g.x + std::fmax(GOAL_TARGET_SHIFT_DISTANCE - distanceToGoal, 0.0);
    }
    potentialField.addTargetDipole(goalTarget, 0.0);
    if (distanceToGoal < NEAR_GOAL_DISTANCE) {
        potentialField.addTargetDipole(goalTarget, 0.0);
        potentialField.addTargetDipole(goalTarget, 0.0);
    }
    lastDribbleDirection = potentialField.calculateFieldDirection(p);
    return lastDribbleDirection;
}

void DribbleBall::behave(modeling::Modeling& modeling) {
    if (factory == nullptr) {
        movementRequest.reset();
        return;
    }
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> b = worldModel.getBall().getPosition().translation;
    const Pose2D self = worldModel.getSelf().getPosition();
    const Vector2<double>& s = self.translation;

    const Vector2<double> f = calculateDribbleDirection(b, modeling).normalized();
    const double theta = std::atan2(f.y, f.x);

    CircleBall* circleBall = factory->getCircleBall();
    circleBall->setDribbleDirection(theta);

    const Vector2<double> toBall = b - s;
    const double bearingError = std::fabs(MathUtils::normalizeAngle(std::atan2(toBall.y, toBall.x) - theta));
    const double headingError = std::fabs(MathUtils::normalizeAngle(self.psi - theta));
    const double distance = toBall.length();

    // Every value other than the dribble itself restarts from getting behind the ball.
    if (state != DRIBBLE) {
        state = GET_BEHIND;
    }
    if (state == GET_BEHIND) {
        // Taken up and kept within one reach: a dribble taken up farther
        // than it is kept would fall back in the next cycle, and the requests
        // would alternate every cycle between pushing along the line and
        // circling (the walk takes whichever it meets at each step).
        if (distance <= DRIBBLE_REACH && bearingError < MathUtils::degreesToRadians(20.0) &&
            headingError < MathUtils::degreesToRadians(40.0)) {
            state = DRIBBLE;
        }
    } else if (distance > DRIBBLE_REACH ||
               (distance > 0.1 && (bearingError > MathUtils::degreesToRadians(30.0) ||
                                   headingError > MathUtils::degreesToRadians(60.0)))) {
        state = GET_BEHIND;
    }

    Vector2<double> closestOpponent(100.0, 100.0);
    bool closestOpponentRelevant = false;
    // Read from the sorted list itself, which may be empty.
    const auto& opponentsFromBall = worldModel.getOpponentsFromBall();
    if (!opponentsFromBall.empty()) {
        const representations::OtherPlayer* opponent = opponentsFromBall.front().second;
        if (opponent != nullptr) {
            closestOpponent = opponent->getPosition().translation;
            closestOpponentRelevant = opponent->isRelevant();
        }
    }
    const bool besideGoal = std::fabs(b.y) > HALF_GOAL_AREA_WIDTH &&
                            b.x > modeling::FieldDescription::FIELD_LENGTH / 2.0 - CORNER_DEPTH;

    FollowLine* followLine = factory->getFollowLine();
    const bool contested =
        (closestOpponent - b).length() < CONTESTED_BALL_DISTANCE && closestOpponentRelevant && !besideGoal;
    // A push goes on from the previous step only; after a pause (the agent
    // fell, or another one went to the ball) it starts afresh.
    const double now = worldModel.getGameState().getGameTime();
    const bool wasPushingThrough =
        pushingThrough && now >= lastPushTime && now - lastPushTime <= PUSH_CONTINUATION_GAP;
    pushingThrough = state != DRIBBLE && contested;
    if (pushingThrough) {
        lastPushTime = now;
    }
    if (state == DRIBBLE) {
        followLine->setLine(theta, b + Vector2<double>(-std::sin(theta), std::cos(theta)) * DRIBBLE_LINE_OFFSET);
        followLine->behave(modeling);
        movementRequest = followLine->getMovementRequest();
    } else if (pushingThrough) {
        // The line runs from where the agent stands through the ball, so
        // walking along it, facing along it, carries the agent straight into
        // the ball. A line along the agent's own heading passed beside a ball
        // off that heading: the agent stepped sideways past it at a few tenths
        // of a metre per second without ever turning toward it. The direction
        // is kept while the push lasts, so a ball knocked about at the
        // agent's feet does not swing the line; a ball that gets far off it
        // (the agent has gone past) starts a new line.
        const double bearing = std::atan2(toBall.y, toBall.x);
        if (!wasPushingThrough ||
            std::fabs(MathUtils::normalizeAngle(bearing - pushDirection)) > PUSH_REAIM_ANGLE) {
            pushDirection = bearing;
        }
        followLine->setLine(pushDirection, b);
        followLine->behave(modeling);
        movementRequest = followLine->getMovementRequest();
        auto* walk = dynamic_cast<control::WalkRequest*>(movementRequest.get());
        if (walk != nullptr) {
            // Far off the line's heading the agent turns to it before it
            // walks: walking on while it turned, it went off the line, stepped
            // sideways back to it and faced the ball later.
            if (std::fabs(MathUtils::normalizeAngle(pushDirection - self.psi)) > PUSH_TURN_FIRST_ANGLE) {
                walk->getVelocity().translation = Vector2<double>(0.0, 0.0);
            }
            // Into the ball and the opponent at it the agent walks at a
            // moderate pace: at full pace it fell about once in 6 s of
            // pushing, at this pace about once in 12 s.
            walk->getVelocity().translation.x = std::fmin(walk->getVelocity().translation.x, PUSH_FORWARD_SPEED);
        }
    } else {
        circleBall->behave(modeling);
        movementRequest = circleBall->getMovementRequest();
    }
}

} // namespace behavior
} // namespace decision_making
