#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent faces the target with the ball 0.13 m ahead of its torso and
// 0.065 m to its left, in front of the left foot, where the motion strikes.
// (The walk stands with the torso 0.03 m ahead of the ankles; the kick's first
// step brings it over them, so the ball is then 0.16 m ahead.)
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.13, -0.065), 0.0)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
