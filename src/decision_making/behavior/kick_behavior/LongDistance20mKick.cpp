#include "decision_making/behavior/kick_behavior/LongDistance20mKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The same kick pose as kickLeftLeg's, whose swing this kick plays.
LongDistance20mKick::LongDistance20mKick() : KeyframeKick("kick20mLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.0961, -0.0894), 0.44)) {}

LongDistance20mKick::~LongDistance20mKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
