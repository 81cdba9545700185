#include "control/ControlImpl.h"

#include <algorithm>
#include <cmath>

#include "control/IdleState.h"
#include "control/WalkMovementState.h"
#include "decision_making/DecisionMaking.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"
#include "representations/KorvaneConstants.h"

namespace control {

using representations::NaoJoints;

ControlImpl::ControlImpl(representations::RobotType::ROBOT_TYPE robotType)
    : stateMachine(robotType), jointsTargets(),
      jointsController(std::make_unique<JointsController>(robotType, SERVO_GAIN)) {
    for (korvane_lib::control::PController& toe : toeControllers) {
        toe.setParams(SERVO_GAIN, representations::KorvaneConstants::DEFAULT_JOINT_MAX_SPEED);
    }
    stateMachine.initiate();
}

ControlImpl::ControlImpl(int robotType) : ControlImpl(static_cast<representations::RobotType::ROBOT_TYPE>(robotType)) {}

ControlImpl::~ControlImpl() = default;

bool ControlImpl::isLyingFlat(const korvane_lib::math::Vector3<double>& acceleration) {
    // Gravity read more than 60 degrees from the torso's vertical axis; a
    // reading far below gravity (falling, a knock) decides nothing.
    const double norm = std::hypot(acceleration.x, acceleration.y, acceleration.z);
    return norm > MIN_GRAVITY_READING && acceleration.z < 0.5 * norm;
}

void ControlImpl::control(perception::Perception& perception, modeling::Modeling& modeling,
                          decision_making::DecisionMaking& decisionMaking) {
    jointsTargets.clear();
    stateMachine.setLyingFlat(isLyingFlat(modeling.getAgentModel().getFilteredTorsoAcceleration()));
    handleMovementRequest(decisionMaking.getMovementRequest(), perception);
    correctLean(modeling.getAgentModel().getFilteredTorsoAcceleration());
    const std::shared_ptr<LookRequest> look = decisionMaking.getLookRequest();
    if (look) {
        jointsTargets.neckYaw = look->getPan();
        jointsTargets.neckPitch = look->getTilt();
    }
    jointsController->update(jointsTargets, perception.getAgentPerception().getNaoJoints());
    double left = 0.0;
    double right = 0.0;
    toeCommandsValid = perception.getAgentPerception().getToeAngles(left, right);
    if (toeCommandsValid) {
        toeControllers[0].update(std::isfinite(left) ? -left : 0.0);
        toeControllers[1].update(std::isfinite(right) ? -right : 0.0);
    }
}

bool ControlImpl::getToeCommands(double& left, double& right) {
    if (!toeCommandsValid) {
        return false;
    }
    left = toeControllers[0].getCommand();
    right = toeControllers[1].getCommand();
    return true;
}

void ControlImpl::handleMovementRequest(std::shared_ptr<MovementRequest> request, perception::Perception& perception) {
    // A cycle without a request is stepped like any other: a walk stops, a
    // kick or keyframe motion goes on, and the idle machine holds the standing
    // pose. (Leaving the machine unstepped would drive every joint to 0 from
    // mid-stride and resume the old walk mid-step later.)
    stateMachine.setMovementRequest(request);
    stateMachine.process_event(SetMovementEvent(request));
    stateMachine.control(perception);
    // The engines' convention to the server's; the neck signs are 0, so no
    // movement moves the head.
    jointsTargets = stateMachine.getJointsOutput() * NaoJoints::getNaoDirectionsFixing();
}

void ControlImpl::correctLean(const korvane_lib::math::Vector3<double>& a) {
    if (stateMachine.state_cast<const WalkMovementState*>() == nullptr)
        return;
    const walking::OmnidirectionalWalkZMPParams& params = stateMachine.getWalkEngine().getWalkParams();
    const double gain = params.leanFeedbackGain;
    const double deadband = std::isfinite(params.leanDeadband) ? std::max(0.0, params.leanDeadband) : 0.0;
    const double norm = std::hypot(a.x, a.y, a.z);
    // A reading far below gravity (a knock, a free fall) says nothing of the lean.
    if (gain == 0.0 || !std::isfinite(gain) || !(norm > MIN_GRAVITY_READING) || !std::isfinite(norm))
        return;
    // The accelerometer's y axis points forward: leaning forward reads the up
    // direction along -y.
    const double lean = std::asin(korvane_lib::math::MathUtils::saturate(-a.y / norm, -1.0, 1.0));
    const double excess = lean > deadband ? lean - deadband : (lean < -deadband ? lean + deadband : 0.0);
    double correction = gain * excess;
    const double limit = params.leanFeedbackLimit;
    if (limit > 0.0 && std::isfinite(limit))
        correction = korvane_lib::math::MathUtils::saturate(correction, -limit, limit);
    jointsTargets.leftFootPitch += correction;
    jointsTargets.rightFootPitch += correction;
}

void ControlImpl::handleLookRequest(const std::shared_ptr<LookRequest>& request) {
    if (!request)
        return;
    jointsTargets.neckYaw = request->getPan();
    jointsTargets.neckPitch = request->getTilt();
}

korvane_lib::math::Pose2D ControlImpl::getWalkOdometry() {
    return stateMachine.getWalkOdometry();
}

representations::NaoJoints& ControlImpl::getJointsCommands() {
    return jointsController->getCommands();
}

void ControlImpl::updateKeyframeMotionPlayer(const std::string& folder) {
    stateMachine.getKeyframePlayer().update(folder);
}

keyframe::KeyframePlayer& ControlImpl::getKeyframePlayer() {
    return stateMachine.getKeyframePlayer();
}

void ControlImpl::setWalkingParameters(const walking::OmnidirectionalWalkZMPParams& params) {
    stateMachine.getWalkEngine().setWalkParams(params);
}

ControlStateMachine& ControlImpl::getStateMachine() {
    return stateMachine;
}

NaoJoints& ControlImpl::getJointsTargets() {
    return jointsTargets;
}

} // namespace control
