#include "decision_making/behavior/kick_behavior/ShortDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

ShortDistanceKick::ShortDistanceKick() : KeyframeKick("fastLongKickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.1094, -0.0846), 0.44)) {}

ShortDistanceKick::~ShortDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
