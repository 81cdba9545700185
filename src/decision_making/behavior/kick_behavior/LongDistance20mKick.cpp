#include "decision_making/behavior/kick_behavior/LongDistance20mKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent sees the ball 0.125 m ahead and 0.04 m to its left: the long swing
// meets a ball 0.12-0.155 m ahead (about 0.01 m nearer than kickLeftLeg's),
// 0.02-0.07 m left of the torso. It runs about as far right of the heading as
// kickLeftLeg's ball, so the heading is the same.
LongDistance20mKick::LongDistance20mKick() : KeyframeKick("kick20mLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.0961, -0.0894), 0.44)) {}

LongDistance20mKick::~LongDistance20mKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
