/*
 * Fixes the pose of one keyframe kick: 0.148 m behind the ball, 0.080 m to the side, turned 0.1
 * rad.
 */
#include "decision_making/behavior/kick_behavior/ShortDistance5mKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

ShortDistance5mKick::ShortDistance5mKick() : KeyframeKick("kick5m", KickParameters(korvane_lib::math::Vector2<double>(-0.148, -0.080), 0.1)) {}

ShortDistance5mKick::~ShortDistance5mKick() = default;

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
