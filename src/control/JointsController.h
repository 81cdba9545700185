#ifndef CONTROL_JOINTS_CONTROLLER_H
#define CONTROL_JOINTS_CONTROLLER_H

#include <vector>

#include "korvane_lib/control/PController.h"
#include "representations/NaoJoints.h"

namespace control {

// The joint servo: one saturated proportional controller per hinge joint,
// turning angle errors into speed commands within each joint's speed limit.
class JointsController {
public:
    JointsController(int robotType, double gain);
    virtual ~JointsController();

    // commands := saturate(gain * (targets - measured)) joint by joint. A
    // non-finite error (a target that is NaN) commands 0 rather than full speed.
    void update(representations::NaoJoints& targets, representations::NaoJoints& measured);
    representations::NaoJoints& getCommands();

    // The speed limit of a joint (rad/s) for this robot type.
    double getMaxSpeed(int joint) const;

private:
    representations::NaoJoints commands;
    std::vector<korvane_lib::control::PController> controllers;
    std::vector<double> maxSpeeds;
};

} // namespace control

#endif
