/*
 * Runs a kick in two phases, smoothing into the engine's start pose and then advancing the engine
 * by elapsed time, until the engine reports the kick done and an event returns the machine to
 * idle.
 */
#include "control/KickMovementState.h"

#include <iostream>

#include "control/IdleState.h"
#include "perception/Perception.h"

namespace control {

boost::statechart::result KickMovementState::react(const ControlMovementEvent&) {
    control(context<ControlStateMachine>().getPerception());
    return discard_event();
}

void KickMovementState::control(perception::Perception& perception) {
    ControlStateMachine& machine = context<ControlStateMachine>();
    kick::KickZMP& kick = machine.getKickEngine();
    if (firstCycle) {
        // Reset comes before the first smoothing step, which asks this engine for its start pose.
        kick.reset();
        machine.setSmoothing(true);
        firstCycle = false;
    }
    if (machine.isSmoothing()) {
        std::cout << "smoothing" << std::endl;
        machine.smoothingStep(kick);
    } else {
        // The previous step's time is also kept while smoothing, so the first kick update advances
        // by one cycle, not by the whole smoothing phase.
        const double elapsed = perception.getAgentPerception().getGlobalTime() - machine.getLastTime();
        kick.update(elapsed, machine.getJointsOutput());
    }
    if (hasFinished())
        post_event(CurrentMovementEndedEvent());
}

bool KickMovementState::hasFinished() {
    return context<ControlStateMachine>().getKickEngine().hasKicked();
}

} // namespace control
