#include "decision_making/behavior/CircleBall.h"

#include <cmath>

#include "control/WalkRequest.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {
// Share of the turn-rate limit the agent turns at while it circles.
constexpr double CIRCLING_TURN_SHARE = 0.5;
// Off the aimed point the agent goes round this much (m) farther out than
// the radius, and closes in as it comes round: on the radius itself, with
// the ball still off to one side, the step toward the circle met the ball
// and pushed it away along the agent's bearing, a metre or more off the
// dribble line, before the agent had come round.
constexpr double CIRCLING_CLEARANCE = 0.2;
// From this far (radians) around the ball from the aimed point the whole
// clearance is kept; nearer it shrinks in proportion.
const double FULL_CLEARANCE_ANGLE = MathUtils::degreesToRadians(60.0);
} // namespace

CircleBall::CircleBall(BehaviorFactory* factory, double circleRadius, double alignmentLimit, double radialTolerance)
    : Behavior(factory), navigationHelper(), dribbleDirection(0.0), alignmentLimit(alignmentLimit),
      radialTolerance(radialTolerance), circleRadius(circleRadius) {}

CircleBall::~CircleBall() = default;

void CircleBall::setDribbleDirection(double direction) { dribbleDirection = direction; }

void CircleBall::setCircleRadius(double radius) { circleRadius = radius; }

Pose2D CircleBall::getCircleBallPose(Vector2<double> ball) {
    return Pose2D(dribbleDirection, ball - Vector2<double>(std::cos(dribbleDirection), std::sin(dribbleDirection)) *
                                               circleRadius);
}

void CircleBall::behave(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const Pose2D self = worldModel.getSelf().getPosition();

    const Vector2<double> d = ball - self.translation;
    const double bearing = std::atan2(d.y, d.x);
    // The agent turns to face the ball at no more than a share of the turn
    // limit, so that the walk keeps a translation budget: at the full limit
    // the velocity law leaves none, and circling turned on the spot.
    const double turnLimit = CIRCLING_TURN_SHARE * NavigationHelperParams::getDefaultParams().maxTurnRate;
    const double turnRate = MathUtils::saturate(navigationHelper.controlAngle(bearing, self.psi), -turnLimit, turnLimit);

    // The velocity is made in the field frame, toward the circle and along
    // it toward the aimed point, and then turned into the agent's frame, so
    // that it carries the agent around the ball whichever way it faces while
    // it turns: forward toward the ball and sideways along the circle only
    // while it faces the ball.
    const double distance = d.length();
    const Vector2<double> u = distance > 0.0 ? d / distance : d;
    const double aimed =
        std::atan2(-circleRadius * std::sin(dribbleDirection), -circleRadius * std::cos(dribbleDirection));
    const double current = std::atan2(self.translation.y - ball.y, self.translation.x - ball.x);
    const double around = MathUtils::normalizeAngle(aimed - current);
    const double radius =
        circleRadius + CIRCLING_CLEARANCE * std::fmin(1.0, std::fabs(around) / FULL_CLEARANCE_ANGLE);
    const Vector2<double> radial = ball - u * radius - self.translation;
    const double radialError = radial.x * u.x + radial.y * u.y;
    Vector2<double> field = u * (2.0 * radialError);
    if (std::fabs(radialError) < radialTolerance) {
        // Counter-clockwise around the ball when the aimed point lies
        // counter-clockwise of the agent.
        const Vector2<double> tangent(-std::sin(current), std::cos(current));
        field += tangent * (2.0 * radius * around);
    }
    const double c = std::cos(self.psi);
    const double s = std::sin(self.psi);
    const double forward = field.x * c + field.y * s;
    const double sideways = -field.x * s + field.y * c;
    movementRequest =
        std::make_shared<control::WalkRequest>(navigationHelper.saturateWalkVelocity(Pose2D(turnRate, forward, sideways)));
}

} // namespace behavior
} // namespace decision_making
