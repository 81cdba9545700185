/*
 * Implements a kick that is played by naming a stored motion: the constructor keeps the name and
 * the kick pose, and behave turns the name into a movement request.
 */
#include "decision_making/behavior/kick_behavior/KeyframeKick.h"

#include <memory>

#include "control/KeyframeRequest.h"
#include "korvane_lib/math/MathUtils.h"
#include "korvane_lib/math/RotationMatrix.h"
#include "korvane_lib/math/Vector3.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

KeyframeKick::KeyframeKick(const std::string& keyframeName, const KickParameters& parameters)
    : Kick(parameters), keyframeName(keyframeName) {}

KeyframeKick::~KeyframeKick() = default;

// Builds a new request on each call and replaces the previous movementRequest; the world model
// plays no part.
void KeyframeKick::behave(modeling::Modeling& /*modeling*/) {
    movementRequest = std::make_shared<control::KeyframeRequest>(keyframeName, false);
}

// Units are mixed here: angleDegrees is in degrees, orientationOffset in radians. For (-0.1, 0)
// with 180 degrees and offset 0.2, the position becomes about (0.1, 0) and the orientation about
// 3.34 rad.
KickParameters KeyframeKick::turnedParameters(double x, double y, double angleDegrees, double orientationOffset) {
    const double angle = korvane_lib::math::MathUtils::degreesToRadians(angleDegrees);
    korvane_lib::math::RotationMatrix rotation;
    rotation.rotateZ(angle);
    const korvane_lib::math::Vector3<double> turned = rotation * korvane_lib::math::Vector3<double>(x, y, 0.0);
    return KickParameters(korvane_lib::math::Vector2<double>(turned.x, turned.y), angle + orientationOffset);
}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
