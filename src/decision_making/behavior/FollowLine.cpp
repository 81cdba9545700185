/*
 * Turns the agent's offset from a line into a walk request: a proportional controller on the
 * signed distance sets the sideways speed, while the heading is steered to the line's angle.
 * setLine has to come before behave, which reads the direction, normal and offset stored there.
 */
#include "decision_making/behavior/FollowLine.h"

#include <cmath>

#include "control/WalkRequest.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/NavigationParams.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

FollowLine::FollowLine() : FollowLine(nullptr) {}

FollowLine::FollowLine(BehaviorFactory* factory)
    : Behavior(factory), sidewaysController(2.0 * M_PI, 10.0), direction(0.0, 0.0), point(0.0, 0.0),
      normal(0.0, 0.0), offset(0.0), navigationHelper() {}

FollowLine::~FollowLine() = default;

void FollowLine::setLine(double angle, Vector2<double> linePoint) {
    direction = Vector2<double>(std::cos(angle), std::sin(angle));
    point = linePoint;
    normal = Vector2<double>(-std::sin(angle), std::cos(angle));
    // This is minus the dot product of normal and linePoint, so adding it to normal · q gives the
    // signed distance from the line.
    offset = std::sin(angle) * linePoint.x - std::cos(angle) * linePoint.y;
}

void FollowLine::behave(modeling::Modeling& modeling) {
    const Pose2D self = modeling.getWorldModel().getSelf().getPosition();
    const Vector2<double>& q = self.translation;

    // Distance of the agent from the line: the rejection of (p - q) from the direction.
    const Vector2<double> g = point - q;
    const double dd = direction.x * direction.x + direction.y * direction.y;
    Vector2<double> rejection = g;
    // Before setLine the direction is zero; the test avoids dividing by zero.
    if (dd > 0.0) {
        rejection -= direction * ((direction.x * g.x + direction.y * g.y) / dd);
    }
    const double distance = rejection.length();

    // Positive when the agent stands to the left of the line's direction.
    const double side = normal.x * q.x + normal.y * q.y + offset;
    // For angle 0 through (0, 1), an agent at (3, 2) has distance 1 and side 1, so the error is
    // -1: the line lies to its right.
    const double error = side > 0.0 ? -distance : distance;
    const double sidewaysSpeed = sidewaysController.update(error);

    const double forwardSpeed =
        representations::NavigationParams::getNavigationParams(control::walking::NORMAL_PARAMS)->max_v_forward;
    const Pose2D velocity(navigationHelper.controlAngle(std::atan2(direction.y, direction.x), self.psi),
                          forwardSpeed, sidewaysSpeed);
    movementRequest = std::make_shared<control::WalkRequest>(navigationHelper.saturateWalkVelocity(velocity));
}

} // namespace behavior
} // namespace decision_making
