#include "control/KeyframeMovementState.h"

#include <iostream>

#include "control/IdleState.h"
#include "perception/Perception.h"

namespace control {

namespace {

// Names already reported as missing; each is reported once per process.
std::set<std::string>& reportedMissingPages() {
    static std::set<std::string> names;
    return names;
}

} // namespace

boost::statechart::result KeyframeMovementState::react(const ControlMovementEvent&) {
    control(context<ControlStateMachine>().getPerception());
    return discard_event();
}

void KeyframeMovementState::control(perception::Perception& perception) {
    ControlStateMachine& machine = context<ControlStateMachine>();
    keyframe::KeyframePlayer& player = machine.getKeyframePlayer();
    if (firstCycle) {
        firstCycle = false;
        keyframeRequest = std::dynamic_pointer_cast<KeyframeRequest>(machine.getCurrentRequest());
        const std::string requested = keyframeRequest ? keyframeRequest->getName() : std::string();
        const std::string name = machine.keyframePageFor(requested);
        if (!keyframeRequest || !player.hasPage(name)) {
            keyframeRequest.reset();
            if (reportedMissingPages().insert(name).second)
                std::cerr << "keyframe motion \"" << name << "\" is not loaded; request ignored" << std::endl;
            post_event(CurrentMovementEndedEvent());
            return;
        }
        player.setPage(name);
    }
    if (!keyframeRequest)
        return;
    machine.getJointsOutput() = player.getDesiredJoints(perception.getAgentPerception().getNaoJoints(),
                                                        perception.getAgentPerception().getGlobalTime(),
                                                        keyframeRequest->isInverted());
    // A get-up that has missed (the body lies flat again well into the
    // motion) ends at once: the stand-up for the pose it lies in starts in
    // the next cycle instead of the rest of this one playing on the ground.
    keyframe::KeyframePage* page = player.getCurrentPage();
    if (hasFinished() || (page != nullptr && page->hasMissed(machine.isLyingFlat()))) {
        player.getCurrentPage()->reset();
        post_event(CurrentMovementEndedEvent());
    }
}

bool KeyframeMovementState::hasFinished() {
    keyframe::KeyframePage* page = context<ControlStateMachine>().getKeyframePlayer().getCurrentPage();
    return page == nullptr || page->hasFinished();
}

} // namespace control
