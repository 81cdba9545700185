#include "decision_making/DecisionMakingImpl.h"

#include "control/KeyframeRequest.h"
#include "control/keyframe/KeyframeType.h"
#include "decision_making/RoleStrategyImpl.h"
#include "decision_making/role/Role.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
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

bool DecisionMakingImpl::decideFall(modeling::Modeling& modeling) {
    modeling::AgentModel& agentModel = modeling.getAgentModel();
    if (!agentModel.hasFallen()) {
        return false;
    }
    lookRequest = std::make_shared<control::LookRequest>(0.0, 0.0);
    const std::string* motion = &control::keyframe::KeyframeType::MOVE_ARM_TO_FALL_BACK;
    if (agentModel.hasFallenFront()) {
        motion = &control::keyframe::KeyframeType::STAND_UP_FROM_FRONT;
    } else if (agentModel.hasFallenBack()) {
        motion = &control::keyframe::KeyframeType::STAND_UP_FROM_BACK;
    }
    movementRequest = std::make_shared<control::KeyframeRequest>(*motion, false);
    return true;
}

void DecisionMakingImpl::decide(modeling::Modeling& modeling) {
    if (decideFall(modeling)) {
        // The role does not run: no team message is repeated and no beam
        // is asked for while the agent gets up.
        sayMessage.reset();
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
