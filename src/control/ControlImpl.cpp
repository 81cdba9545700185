#include "control/ControlImpl.h"

namespace control {

ControlImpl::ControlImpl(representations::RobotType::ROBOT_TYPE robotType)
    : stateMachine(), jointsTargets(), jointsCommands(), robotType(robotType) {}

ControlImpl::ControlImpl(int robotType) : ControlImpl(static_cast<representations::RobotType::ROBOT_TYPE>(robotType)) {}

ControlImpl::~ControlImpl() = default;

void ControlImpl::control(perception::Perception&, modeling::Modeling&, decision_making::DecisionMaking&) {
    jointsTargets.clear();
    jointsCommands.clear();
}

korvane_lib::math::Pose2D ControlImpl::getWalkOdometry() {
    return stateMachine.getWalkEngine().getOdometry();
}

representations::NaoJoints& ControlImpl::getJointsCommands() {
    return jointsCommands;
}

ControlStateMachine& ControlImpl::getStateMachine() {
    return stateMachine;
}

} // namespace control
