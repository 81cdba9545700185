/*
 * Holds the standing pose on each control event and turns a movement request into a transition to
 * the matching state. A missing request or an unlisted type leaves the machine idle.
 */
#include "control/IdleState.h"

#include "control/KeyframeMovementState.h"
#include "control/KickMovementState.h"
#include "control/WalkMovementState.h"

namespace control {

boost::statechart::result IdleState::react(const SetMovementEvent& event) {
    const std::shared_ptr<MovementRequest>& request = event.getRequest();
    if (!request)
        return discard_event();
    // Stored before the transit, because transit destroys this state and the keyframe state reads
    // the request in its first step.
    context<ControlStateMachine>().setMovementRequest(request);
    switch (request->getMovementType()) {
    case MovementRequestType::WALK:
        return transit<WalkMovementState>();
    case MovementRequestType::KICK:
        return transit<KickMovementState>();
    case MovementRequestType::KEYFRAME:
        return transit<KeyframeMovementState>();
    default:
        return discard_event();
    }
}

boost::statechart::result IdleState::react(const ControlMovementEvent&) {
    control(context<ControlStateMachine>().getPerception());
    return discard_event();
}

void IdleState::control(perception::Perception&) {
    context<ControlStateMachine>().holdStandPose();
}

} // namespace control
