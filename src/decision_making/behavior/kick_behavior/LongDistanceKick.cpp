#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// The agent sees the ball 0.131 m ahead and 0.04 m to its left. A still ball
// within about 0.9 cm ahead or behind and 1 cm left or right of there goes
// about 5.3 m (none as far as 6 m), rolling low; 0.01 m closer and 0.005 m
// farther left the foot strikes it from above. It faces the target: the kick
// starts from the walk, the robot turns a little on its support foot in the
// swing and the ball runs about along the heading (a median 0.46 rad left of
// where the kick settled after the walk sent it, which faced 0.44 rad left of
// the target).
LongDistanceKick::LongDistanceKick() : KeyframeKick("kickLeftLeg", KickParameters(korvane_lib::math::Vector2<double>(-0.131, -0.040), 0.0)) {}

LongDistanceKick::~LongDistanceKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
