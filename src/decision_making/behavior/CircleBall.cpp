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
    const double turnRate = navigationHelper.controlAngle(bearing, self.psi);

    double forward = 0.0;
    double sideways = 0.0;
    // Signed on purpose: a ball on the right passes at any angle.
    const double bearingError = MathUtils::normalizeAngle(bearing - self.psi);
    if (bearingError < MathUtils::degreesToRadians(alignmentLimit)) {
        const double distance = d.length();
        const Vector2<double> u = distance > 0.0 ? d / distance : d;
        const Vector2<double> radial = ball - u * circleRadius - self.translation;
        const double radialError = radial.x * u.x + radial.y * u.y;
        forward = 2.0 * radialError;
        if (std::fabs(radialError) < radialTolerance) {
            const double aimed = std::atan2(-circleRadius * std::sin(dribbleDirection),
                                            -circleRadius * std::cos(dribbleDirection));
            const double current = std::atan2(self.translation.y - ball.y, self.translation.x - ball.x);
            // Aimed point counter-clockwise of the agent: step right, which
            // carries the agent counter-clockwise around the ball it faces.
            sideways = -2.0 * circleRadius * MathUtils::normalizeAngle(aimed - current);
        }
    }
    movementRequest =
        std::make_shared<control::WalkRequest>(navigationHelper.saturateWalkVelocity(Pose2D(turnRate, forward, sideways)));
}

} // namespace behavior
} // namespace decision_making
