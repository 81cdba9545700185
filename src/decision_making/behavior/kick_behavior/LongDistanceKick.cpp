#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent sees the ball 0.125 m ahead and 0.04 m to its left, with the
// clearance that keeps the last steps off the ball. A still ball 0.12-0.15 m
// ahead and 0.03-0.045 m left goes 5.15-5.95 m; from about 0.16 m on the swing
// passes short of it. In a game
// the kick starts with the ball a little beyond the pose (the approach aims
// beyond the pose and starts the kick within the tolerance around it).
// (The walk stands with the torso 0.03 m ahead of the ankles; the kick's first
// step brings it over them.) It faces 0.44 rad left of the target: kicked after
// the walk's last steps in a game, the ball runs about 0.4-0.5 rad to the right
// of the kicking robot's heading (about 0.15 rad from a robot that stood still
// before the kick).
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.0961, -0.0894), 0.44)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
