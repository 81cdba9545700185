#include "control/MovementSwitchSmoother.h"

#include <algorithm>

namespace control {

using representations::NaoJoints;

MovementSwitchSmoother::MovementSwitchSmoother() : target() {}

MovementSwitchSmoother::~MovementSwitchSmoother() = default;

void MovementSwitchSmoother::set(NaoJoints& newTarget) {
    target = newTarget;
}

NaoJoints MovementSwitchSmoother::smooth(NaoJoints& current) {
    const NaoJoints difference = target - current;
    const double largest = difference.lInfiniteNorm();
    // No difference (or one within the limit): the target is reached at once.
    const double factor = largest > MAXIMUM_JOINT_DISPLACEMENT ? MAXIMUM_JOINT_DISPLACEMENT / largest : 1.0;
    return current + difference * factor;
}

} // namespace control
