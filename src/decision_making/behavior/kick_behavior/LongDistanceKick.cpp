#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent sees the ball 0.155 m ahead and 0.03 m to its left, where the
// motion strikes (a still ball up to 1 cm off that place goes 4-4.1 m), with the
// clearance that keeps the last steps off the ball. (The walk stands with the
// torso 0.03 m ahead of the ankles; the kick's first step brings it over them,
// so the ball is then about 0.185 m ahead.) It faces 0.44 rad left of the
// target: kicked after the walk's last steps in a game, the ball runs about
// 0.4-0.48 rad to the right of the kicking robot's heading (about 0.19 rad
// from a robot that stood still before the kick).
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.1275, -0.0932), 0.44)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
