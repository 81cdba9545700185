#include "decision_making/behavior/kick_behavior/ShortDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The ball 0.145 m ahead and 0.04 m to the left, 0.014 m farther ahead than
// kickLeftLeg's: this swing strikes a closer ball from above. It faces 0.22
// rad left of the target: after the first step's settle the ball runs about
// 0.2 rad right of the heading.
ShortDistanceKick::ShortDistanceKick() : KeyframeKick("fastLongKickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.1328, -0.0707), 0.22)) {}

ShortDistanceKick::~ShortDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
