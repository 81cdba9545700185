#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent sees the ball 0.155 m ahead and 0.025 m to its left, where the
// motion strikes (a still ball 0.13-0.19 m ahead goes 2.7-4 m), with the
// clearance that keeps the last steps off the ball. (Kicked after the walk's
// last steps in a game, the ball went 2.4-3.4 m from 0.015-0.05 m left of the
// torso and 0.15-0.18 m ahead, and about 0.5 m from farther left or ahead.)
// (The walk stands with the torso 0.03 m ahead of the ankles; the kick's first
// step brings it over them, so the ball is then about 0.185 m ahead.) It faces
// 0.26 rad left of the target: the kicked ball runs about that much to the
// right of the kicking robot's heading.
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.143, -0.064), 0.26)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
