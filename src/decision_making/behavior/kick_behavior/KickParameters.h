#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICKPARAMETERS_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICKPARAMETERS_H

#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

/**
 * Where a kick is played from: the torso's position relative to the ball, in
 * a frame whose x axis points from the ball toward the kick target (m), and the
 * heading relative to that axis (rad).
 */
class KickParameters {
public:
    KickParameters() : relativeSelfPosition(0.0, 0.0), selfOrientation(0.0) {}
    KickParameters(korvane_lib::math::Vector2<double> relativeSelfPosition, double selfOrientation)
        : relativeSelfPosition(relativeSelfPosition), selfOrientation(selfOrientation) {}

    korvane_lib::math::Vector2<double>& getRelativeSelfPosition() { return relativeSelfPosition; }
    const korvane_lib::math::Vector2<double>& getRelativeSelfPosition() const { return relativeSelfPosition; }
    double& getSelfOrientation() { return selfOrientation; }
    const double& getSelfOrientation() const { return selfOrientation; }

private:
    korvane_lib::math::Vector2<double> relativeSelfPosition;
    double selfOrientation;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
