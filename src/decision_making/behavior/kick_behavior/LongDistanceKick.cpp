#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", turnedParameters(-0.16, -0.04, -25.0, 0.27)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
