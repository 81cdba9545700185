#include "decision_making/behavior/OpponentFreeKickSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OpponentFreeKickSetPlay::OpponentFreeKickSetPlay() : SetPlay() {}

OpponentFreeKickSetPlay::OpponentFreeKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentFreeKickSetPlay::~OpponentFreeKickSetPlay() = default;

void OpponentFreeKickSetPlay::behave(modeling::Modeling& modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        goToBarrierPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
