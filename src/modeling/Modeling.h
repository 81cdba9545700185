#ifndef MODELING_MODELING_H
#define MODELING_MODELING_H

#include <string>

#include "korvane_lib/math/Pose2D.h"
#include "modeling/AgentModel.h"
#include "modeling/WorldModel.h"

namespace perception {
class Perception;
}
namespace control {
class Control;
}

namespace modeling {

/**
 * The modeling stage: the agent's picture of its own body (agent model) and
 * of the game (world model), updated once per cycle after perception and
 * read by decision making.
 */
class Modeling {
public:
    Modeling(int agentNumber, std::string teamName);
    virtual ~Modeling() = default;
    Modeling(const Modeling&) = delete;
    Modeling& operator=(const Modeling&) = delete;

    /**
     * Once per cycle: the agent model from the percept record, then the world
     * model with the walk odometry that motion control reported for the
     * previous cycle.
     */
    void model(perception::Perception& perception, control::Control& control);

    AgentModel& getAgentModel();
    WorldModel& getWorldModel();

private:
    AgentModel agentModel;
    WorldModel worldModel;
    korvane_lib::math::Pose2D odometry;
};

} // namespace modeling

#endif
