#ifndef CONTROL_WALKREQUEST_H
#define CONTROL_WALKREQUEST_H

#include "control/MovementRequest.h"
#include "korvane_lib/math/Pose2D.h"

namespace control {

// Selects the walk parameter set: 0 the normal set, 1 the precise set.
enum WalkMode {
    NORMAL = 0,
    PRECISE = 1
};

// A walk with the given velocity: psi is the turn rate (rad/s), x the forward
// and y the sideways speed (m/s, positive to the left).
class WalkRequest : public MovementRequest {
public:
    explicit WalkRequest(const korvane_lib::math::Pose2D& velocity)
        : MovementRequest(MovementRequestType::WALK), velocity(velocity), walkMode(NORMAL) {}
    WalkRequest(const korvane_lib::math::Pose2D& velocity, WalkMode walkMode)
        : MovementRequest(MovementRequestType::WALK), velocity(velocity), walkMode(walkMode) {}
    ~WalkRequest() override = default;

    korvane_lib::math::Pose2D& getVelocity() { return velocity; }
    const korvane_lib::math::Pose2D& getVelocity() const { return velocity; }
    int getWalkMode() const { return walkMode; }

private:
    korvane_lib::math::Pose2D velocity;
    int walkMode;
};

} // namespace control

#endif
