/*
 * Runs one modeling cycle by passing the percepts through the agent model into the world model.
 */
#include "modeling/Modeling.h"

#include "control/Control.h"
#include "perception/Perception.h"

namespace modeling {

Modeling::Modeling(int agentNumber, std::string teamName)
    : agentModel(agentNumber), worldModel(std::move(teamName)), odometry() {}

void Modeling::model(perception::Perception& perception, control::Control& control) {
    perception::AgentPerception& agentPerception = perception.getAgentPerception();
    // Comes first because the world model's update below takes the agent model as an input.
    agentModel.update(agentPerception);
    odometry = control.getWalkOdometry();
    worldModel.update(agentPerception, agentModel, odometry);
}

AgentModel& Modeling::getAgentModel() { return agentModel; }

WorldModel& Modeling::getWorldModel() { return worldModel; }

} // namespace modeling
