#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent sees the ball 0.135 m ahead and 0.03 m to its left, with the
// clearance that keeps the last steps off the ball. A still ball 0.135-0.175 m
// ahead goes 3.9-4.1 m, from 0.185 m on only about 1.4 m (the foot meets it on
// the way up); the approach ends with the ball at the far edge of the kick's
// tolerance, which at 0.155 m was 0.175-0.185 m, so the pose lies nearer.
// (The walk stands with the torso 0.03 m ahead of the ankles; the kick's first
// step brings it over them.) It faces 0.44 rad left of the target: kicked after
// the walk's last steps in a game, the ball runs about 0.4-0.48 rad to the right
// of the kicking robot's heading (about 0.19 rad from a robot that stood still
// before the kick).
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.1094, -0.0846), 0.44)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
