#include "decision_making/behavior/kick_behavior/LongDistance20mKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

LongDistance20mKick::LongDistance20mKick() : KeyframeKick("kick20mLeftLeg", turnedParameters(-0.13, -0.015, 0.0, 0.13)) {}

LongDistance20mKick::~LongDistance20mKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
