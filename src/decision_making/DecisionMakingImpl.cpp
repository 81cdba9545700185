#include "decision_making/DecisionMakingImpl.h"

#include <cmath>

#include "control/KeyframeRequest.h"
#include "control/keyframe/KeyframeType.h"
#include "decision_making/RoleStrategyImpl.h"
#include "decision_making/role/Role.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/AgentPerception.h"
#include "representations/KorvaneConstants.h"
#include "representations/PlayMode.h"
#include "decision_making/behavior/ActiveVision.h"
#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"
#include "decision_making/positioning/delaunay_triangulation/DelaunayFormationFactory.h"

namespace decision_making {

namespace {

// The server moves a beamed robot only before the kick-off and after a goal;
// the world model's own play mode lags a cycle behind, so this cycle's server
// play mode decides.
bool serverAcceptsBeam(modeling::Modeling& modeling) {
    const int playMode = modeling.getWorldModel().getGameState().getPlayMode();
    return playMode == representations::PlayMode::BEFORE_KICK_OFF || playMode == representations::PlayMode::GOAL_LEFT ||
           playMode == representations::PlayMode::GOAL_RIGHT;
}

} // namespace

void DecisionMakingImpl::readFiles() {
    positioning::delaunay_triangulation::DelaunayFormationFactory::preload(
        representations::KorvaneConstants::FORMATION_FOLDER);
    behavior::active_vision::ActiveVisionFileParser::preload(behavior::ActiveVision::ACTIVE_VISION_FILE_PATH);
}

DecisionMakingImpl::DecisionMakingImpl() : DecisionMakingImpl(std::make_shared<RoleStrategyImpl>()) {}

DecisionMakingImpl::DecisionMakingImpl(std::shared_ptr<RoleStrategy> roleStrategy)
    : markingSystem(), roleStrategy(std::move(roleStrategy)), movementRequest(), beamRequest(), lookRequest(),
      sayMessage() {}

namespace {

// The motion for one attempt window of a fall: even rounds try the motion
// made for the pose, odd rounds the alternative.
const std::string& getUpMotionFor(modeling::AgentModel& agentModel, int round) {
    using control::keyframe::KeyframeType;
    const bool alternative = round % 2 == 1;
    const bool leansBack = agentModel.getFilteredTorsoAcceleration().y > 0.0;
    const std::string& standUp = leansBack ? KeyframeType::STAND_UP_FROM_BACK : KeyframeType::STAND_UP_FROM_FRONT;
    if (!agentModel.isLying()) {
        return alternative ? standUp : KeyframeType::INIT;
    }
    if (agentModel.hasFallenFront()) {
        return KeyframeType::STAND_UP_FROM_FRONT;
    }
    if (agentModel.hasFallenBack()) {
        // The stand-up from the back is quick but can miss; the roll onto
        // the front is slower and always leaves the robot where the front
        // stand-up starts.
        return alternative ? KeyframeType::ROLL_FROM_BACK_TO_FRONT : KeyframeType::STAND_UP_FROM_BACK;
    }
    return alternative ? standUp : KeyframeType::MOVE_ARM_TO_FALL_BACK;
}

// Still turning: the torso turns faster than RESTING_TURN_RATE, about all axes together.
bool isTurning(modeling::AgentModel& agentModel) {
    const korvane_lib::math::Vector3<double>& rate = agentModel.getTorsoAngularVelocity();
    return std::hypot(rate.x, rate.y, rate.z) > DecisionMakingImpl::RESTING_TURN_RATE;
}

} // namespace

bool DecisionMakingImpl::decideFall(modeling::Modeling& modeling) {
    modeling::AgentModel& agentModel = modeling.getAgentModel();
    if (!agentModel.hasFallen()) {
        gettingUp = false;
        getUpRound = 0;
        return false;
    }
    const perception::AgentPerception* perception = agentModel.getAgentPerception();
    const double now = perception != nullptr ? perception->getGlobalTime() : 0.0;
    const std::string* motion = &getUpMotionFor(agentModel, getUpRound);
    // The window runs from the fall, not from the last change of motion: a
    // stand-up that lifts the torso (not lying for a moment) and then drops
    // back would otherwise start a new window every time it is tried, and
    // the other motion would never come.
    if (!gettingUp) {
        gettingUp = true;
        getUpSince = now;
        fallenSince = now;
    } else if (now - getUpSince > GET_UP_ATTEMPT_TIME) {
        ++getUpRound;
        getUpSince = now;
        motion = &getUpMotionFor(agentModel, getUpRound);
    }
    // A robot that reads as lying on a side is most often still rolling over
    // a shoulder, onto its back or front: the roll off the side would start
    // on a body that is about to lie elsewhere. While the torso still turns
    // it holds its limbs in and waits, for a short while at most, and the
    // motion is chosen again once it lies still.
    if (*motion == control::keyframe::KeyframeType::MOVE_ARM_TO_FALL_BACK && now - fallenSince < SIDE_REST_WAIT &&
        isTurning(agentModel)) {
        motion = &control::keyframe::KeyframeType::BRACE;
    }
    lookRequest = std::make_shared<control::LookRequest>(0.0, 0.0);
    // The roll off a side is made for a robot lying on its left side;
    // on the right side it is played mirrored.
    const bool mirrored = *motion == control::keyframe::KeyframeType::MOVE_ARM_TO_FALL_BACK &&
                          agentModel.getFilteredTorsoAcceleration().x < 0.0;
    movementRequest = std::make_shared<control::KeyframeRequest>(*motion, mirrored);
    return true;
}

void DecisionMakingImpl::decide(modeling::Modeling& modeling) {
    if (decideFall(modeling)) {
        // The role does not run: no beam is asked for while the agent gets
        // up. It still speaks in its own cycle, with the fallen bit set and
        // no claim on the ball: silent, it would stay in the team-mates'
        // lists where it was last heard, standing, and keep the ball for
        // itself in their vote while it lies on the ground.
        fallenSay.behave(modeling);
        sayMessage = fallenSay.getSayMessage();
        beamRequest.reset();
        return;
    }
    if (modeling.getWorldModel().getTeammates().size() == static_cast<std::size_t>(TEAMMATES)) {
        markingSystem.selectRolesAndAssign(modeling);
    }
    role::Role* role = roleStrategy ? roleStrategy->getRole(modeling) : nullptr;
    if (role == nullptr) {
        movementRequest.reset();
        lookRequest.reset();
        sayMessage.reset();
        beamRequest.reset();
        return;
    }
    role->execute(modeling);
    movementRequest = role->getMovementRequest();
    lookRequest = role->getLookRequest();
    sayMessage = role->getSayMessage();
    beamRequest = role->getBeamRequest();
    if (beamRequest && !serverAcceptsBeam(modeling)) {
        beamRequest.reset();
    }
}

std::shared_ptr<std::string> DecisionMakingImpl::getSayMessage() {
    return sayMessage;
}

std::shared_ptr<control::LookRequest> DecisionMakingImpl::getLookRequest() {
    return lookRequest;
}

std::shared_ptr<control::MovementRequest> DecisionMakingImpl::getMovementRequest() {
    return movementRequest;
}

std::shared_ptr<korvane_lib::math::Pose2D> DecisionMakingImpl::getBeamRequest() {
    return beamRequest;
}

} // namespace decision_making
