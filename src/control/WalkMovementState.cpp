#include "control/WalkMovementState.h"

#include <algorithm>
#include <cmath>

#include "control/IdleState.h"
#include "control/KeyframeMovementState.h"
#include "control/KeyframeRequest.h"
#include "control/keyframe/KeyframeType.h"
#include "perception/Perception.h"
#include "representations/KorvaneConstants.h"

namespace control {

using walking::OmnidirectionalWalkZMPParams;

namespace {

// The motions that cannot wait for the walk to stop. The goalkeeper's catch: a
// shot passes the goalkeeper in about the time a stop takes, so it starts from
// wherever the step has the legs (its first step blends from the measured pose
// into the block). A get-up from the ground: a robot lying there has no steps to
// finish, and walking to a stop would only delay it by the rest of the step.
bool endsWalkAtOnce(const std::string& name) {
    return name == keyframe::KeyframeType::CATCH_LEFT || name == keyframe::KeyframeType::CATCH_RIGHT ||
           keyframe::KeyframeType::isGetUpFromGround(name);
}

} // namespace

double WalkMovementState::wholeCycles(double elapsed) {
    const double cycle = representations::KorvaneConstants::SAMPLE_TIME;
    if (!(elapsed >= cycle / 4.0))
        return 0.0;
    if (!std::isfinite(elapsed))
        return elapsed;
    return std::max(1.0, std::floor(elapsed / cycle + 0.25)) * cycle;
}

boost::statechart::result WalkMovementState::react(const SetMovementEvent& event) {
    const std::shared_ptr<MovementRequest>& request = event.getRequest();
    if (request) {
        context<ControlStateMachine>().setMovementRequest(request);
        const auto keyframe = std::dynamic_pointer_cast<KeyframeRequest>(request);
        if (keyframe && endsWalkAtOnce(keyframe->getName()))
            return transit<KeyframeMovementState>();
        if (!stopRequested && keyframe)
            keyframeRequest = keyframe;
        if (request->getMovementType() != MovementRequestType::WALK)
            stopRequested = true;
    }
    return discard_event();
}

boost::statechart::result WalkMovementState::react(const ControlMovementEvent&) {
    control(context<ControlStateMachine>().getPerception());
    if (handOver) {
        // The keyframe motion plays its first cycle in this one.
        post_event(ControlMovementEvent());
        return transit<KeyframeMovementState>();
    }
    return discard_event();
}

void WalkMovementState::control(perception::Perception& perception) {
    ControlStateMachine& machine = context<ControlStateMachine>();
    walking::OmnidirectionalWalkZMP& walk = machine.getWalkEngine();
    if (!stopRequested) {
        auto request = std::dynamic_pointer_cast<WalkRequest>(machine.getCurrentRequest());
        if (request)
            walkRequest = request;
        else
            stopRequested = true; // only a walk request keeps the walk going
    }
    if (stopRequested) {
        if (!stopDecided) {
            stopDecided = true;
            const korvane_lib::math::Pose2D& step = walk.getStepVelocity();
            quickStop = keyframeRequest && std::fabs(step.translation.x) <= QUICK_STOP_FORWARD_SPEED &&
                        std::fabs(step.translation.y) <= QUICK_STOP_SIDEWAYS_SPEED;
        }
        bool lastStep = false;
        if (quickStop) {
            // The swing foot of the step in progress is the one that lands next.
            const ControlStateMachine::SupportFoot foot =
                machine.keyframeSupportFoot(keyframeRequest->getName(), keyframeRequest->isInverted());
            lastStep = foot == ControlStateMachine::SupportFoot::NONE ||
                       (foot == ControlStateMachine::SupportFoot::LEFT) == walk.isLeftSwing();
        }
        if (lastStep)
            walk.requestStopAtStepEnd();
        else
            walk.requestStop();
        machine.setSmoothing(false);
    } else {
        walk.setDesiredVelocity(walkRequest->getVelocity());
    }
    if (!walkRequest) {
        // Entered without a walk request: nothing to walk, end at once.
        post_event(CurrentMovementEndedEvent());
        return;
    }

    const int mode = walkRequest->getWalkMode();
    if (mode == walking::PRECISE_PARAMS)
        walk.setWalkParams(OmnidirectionalWalkZMPParams::getOmnidirectionalWalkZMPParams(walking::PRECISE_PARAMS));
    else if (mode == walking::NORMAL_PARAMS)
        walk.setWalkParams(OmnidirectionalWalkZMPParams::getOmnidirectionalWalkZMPParams(walking::NORMAL_PARAMS));

    if (firstCycle) {
        walk.restart();
        machine.setSmoothing(true);
        firstCycle = false;
    } else if (machine.getLastWalkMode() != mode) {
        walk.restart();
        machine.setSmoothing(true);
    }
    machine.setLastWalkMode(mode);

    if (machine.isSmoothing()) {
        machine.smoothingStep(walk);
    } else {
        const double elapsed =
            wholeCycles(perception.getAgentPerception().getGlobalTime() - machine.getLastTime());
        machine.updateWalk(elapsed);
    }
    if (hasFinished()) {
        // A keyframe motion still asked for when the walk has stopped starts
        // from the pose the walk stands in, without a cycle in idle between.
        if (std::dynamic_pointer_cast<KeyframeRequest>(machine.getCurrentRequest()))
            handOver = true;
        else
            post_event(CurrentMovementEndedEvent());
    }
}

bool WalkMovementState::hasFinished() {
    return context<ControlStateMachine>().getWalkEngine().hasStopped();
}

} // namespace control
