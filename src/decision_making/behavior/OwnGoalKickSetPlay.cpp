/*
 * Calls the inherited goToDelaunayPositioning without looking at who is nearest to the ball, so
 * this set play never chooses a kick for the agent that runs it.
 */
#include "decision_making/behavior/OwnGoalKickSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OwnGoalKickSetPlay::OwnGoalKickSetPlay() : SetPlay() {}

OwnGoalKickSetPlay::OwnGoalKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OwnGoalKickSetPlay::~OwnGoalKickSetPlay() = default;

void OwnGoalKickSetPlay::behave(modeling::Modeling& modeling) {
    goToDelaunayPositioning(modeling);
}

} // namespace behavior
} // namespace decision_making
