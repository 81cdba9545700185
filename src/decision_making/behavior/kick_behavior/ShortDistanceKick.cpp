#include "decision_making/behavior/kick_behavior/ShortDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The ball 0.145 m ahead and 0.04 m to the left, 0.02 m farther ahead than
// kickLeftLeg's: this swing strikes a closer ball from above. The heading is
// kickLeftLeg's, 0.44 rad left of the target.
ShortDistanceKick::ShortDistanceKick() : KeyframeKick("fastLongKickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.1142, -0.0980), 0.44)) {}

ShortDistanceKick::~ShortDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
