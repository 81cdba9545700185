#ifndef CONTROL_I_CONTROL_MOVEMENT_SYSTEM_H
#define CONTROL_I_CONTROL_MOVEMENT_SYSTEM_H

#include "control/IControlSystem.h"

namespace control {

// A movement state: it ends when its movement has finished. Both flags are
// fresh for every movement, because each entry creates a new state object.
class IControlMovementSystem : public IControlSystem {
public:
    ~IControlMovementSystem() override = default;

    virtual bool hasFinished() = 0;

protected:
    bool stopRequested = false;
    bool firstCycle = true;
};

} // namespace control

#endif
