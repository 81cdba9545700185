#include "decision_making/behavior/OpponentKickInSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OpponentKickInSetPlay::OpponentKickInSetPlay() : SetPlay() {}

OpponentKickInSetPlay::OpponentKickInSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentKickInSetPlay::~OpponentKickInSetPlay() = default;

void OpponentKickInSetPlay::behave(modeling::Modeling& modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        goToBarrierPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
