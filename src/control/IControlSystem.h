#ifndef CONTROL_I_CONTROL_SYSTEM_H
#define CONTROL_I_CONTROL_SYSTEM_H

#include "representations/NaoJoints.h"

namespace perception {
class Perception;
}

namespace control {

// Something that is stepped once per control cycle with the cycle's percepts.
class IControlSystem {
public:
    virtual ~IControlSystem() = default;

    virtual void control(perception::Perception& perception) = 0;
    // Unused by the cycle; a set of 22 zeros.
    virtual representations::NaoJoints getJointsPositions() { return representations::NaoJoints(); }
};

} // namespace control

#endif
