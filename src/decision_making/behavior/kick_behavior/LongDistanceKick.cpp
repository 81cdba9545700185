#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent sees the ball 0.155 m ahead and 0.065 m to its left, in front of
// its left foot, where the motion strikes, with the clearance that keeps the
// last steps off the ball. (The walk stands with the torso 0.03 m ahead of the ankles; the
// kick's first step brings it over them, so the ball is then about 0.19 m
// ahead.) It faces 0.1 rad left of the target: the kicked ball runs about that
// much to the right of the kicking robot's heading.
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.148, -0.080), 0.1)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
