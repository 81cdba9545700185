#include "decision_making/behavior/kick_behavior/LongDistance20mKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The same kick pose as kickLeftLeg's: the long swing meets a ball 0.12-0.155 m
// ahead and 0.02-0.07 m left of the torso, and its ball runs about as far right
// of the heading.
LongDistance20mKick::LongDistance20mKick() : KeyframeKick("kick20mLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.0961, -0.0894), 0.44)) {}

LongDistance20mKick::~LongDistance20mKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
