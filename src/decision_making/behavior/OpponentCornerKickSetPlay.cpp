#include "decision_making/behavior/OpponentCornerKickSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OpponentCornerKickSetPlay::OpponentCornerKickSetPlay() : SetPlay() {}

OpponentCornerKickSetPlay::OpponentCornerKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentCornerKickSetPlay::~OpponentCornerKickSetPlay() = default;

void OpponentCornerKickSetPlay::behave(modeling::Modeling& modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        goToBarrierPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
