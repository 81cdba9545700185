#include "decision_making/behavior/OpponentGoalKickSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OpponentGoalKickSetPlay::OpponentGoalKickSetPlay() : SetPlay() {}

OpponentGoalKickSetPlay::OpponentGoalKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentGoalKickSetPlay::~OpponentGoalKickSetPlay() = default;

void OpponentGoalKickSetPlay::behave(modeling::Modeling& modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        goToBarrierPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
