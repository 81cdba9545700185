#include "control/ControlStateMachine.h"

#include "representations/KorvaneConstants.h"

namespace control {

ControlStateMachine::ControlStateMachine()
    : walkParams(walking::OmnidirectionalWalkZMPParams::normalParams),
      kickParams(kick::KickZMPParams::getDefaultKickZMPParams()),
      walkEngine(std::make_unique<walking::OmnidirectionalWalkZMP>(walkParams)),
      kickEngine(std::make_unique<kick::KickZMP>(kickParams)),
      keyframePlayer(representations::KorvaneConstants::KEYFRAME_FOLDER) {}

ControlStateMachine::~ControlStateMachine() = default;

walking::OmnidirectionalWalkZMP& ControlStateMachine::getWalkEngine() {
    return *walkEngine;
}

kick::KickZMP& ControlStateMachine::getKickEngine() {
    return *kickEngine;
}

keyframe::KeyframePlayer& ControlStateMachine::getKeyframePlayer() {
    return keyframePlayer;
}

} // namespace control
