#ifndef CONTROL_CONTROL_H
#define CONTROL_CONTROL_H

#include "korvane_lib/math/Pose2D.h"

namespace representations {
class NaoJoints;
}

namespace control {

// What modeling and the action stage see of motion control.
class Control {
public:
    virtual ~Control() = default;

    // Torso displacement (psi, x, y) of the walk engine's latest update.
    virtual korvane_lib::math::Pose2D getWalkOdometry() = 0;

    // The 22 joint speed commands (rad/s) of the latest control cycle.
    virtual representations::NaoJoints& getJointsCommands() = 0;

    // The toe joints' speed commands (rad/s), left and right, of the latest
    // control cycle; false for a body without toes.
    virtual bool getToeCommands(double& left, double& right) {
        (void)left;
        (void)right;
        return false;
    }
};

} // namespace control

#endif
