#ifndef CONTROL_MOVEMENT_SWITCH_SMOOTHER_H
#define CONTROL_MOVEMENT_SWITCH_SMOOTHER_H

#include "representations/NaoJoints.h"

namespace control {

// Brings the body from its measured pose to a movement's start pose along a
// straight line in joint space, at most MAXIMUM_JOINT_DISPLACEMENT per call in
// every joint but the neck.
class MovementSwitchSmoother {
public:
    static constexpr double MAXIMUM_JOINT_DISPLACEMENT = 0.17453292519943295; // 10 degrees

    MovementSwitchSmoother();
    virtual ~MovementSwitchSmoother();

    void set(representations::NaoJoints& target);
    // The next pose from current toward the target: the target itself when it
    // lies within the limit, else current moved by the fraction that takes the
    // largest joint difference (neck aside) to the limit.
    representations::NaoJoints smooth(representations::NaoJoints& current);

private:
    representations::NaoJoints target;
};

} // namespace control

#endif
