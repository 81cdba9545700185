#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent faces the target with the ball 0.16 m ahead of its torso and
// 0.065 m to its left, in front of the left foot, where the motion strikes.
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.16, -0.065), 0.0)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
