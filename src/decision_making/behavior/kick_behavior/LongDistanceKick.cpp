#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent sees the ball 0.131 m ahead and 0.04 m to its left. A still ball
// within about 0.9 cm ahead or behind and 1 cm left or right of there goes
// 6.0-6.5 m; 0.01 m closer and 0.005 m farther left the foot strikes it from
// above. (The walk stands with the torso 0.03 m ahead of the ankles; the kick's
// first step brings it over them and lets the robot settle before the swing.)
// It faces 0.44 rad left of the target, as for the swing begun right after
// the walk's last steps, whose ball ran about 0.4-0.5 rad to the right of the
// heading; after the first step's settle the ball runs about 0.2 rad right of
// the heading, so about 0.2 rad left of the target.
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.1015, -0.0920), 0.44)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
