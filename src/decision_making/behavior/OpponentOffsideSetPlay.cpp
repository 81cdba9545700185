#include "decision_making/behavior/OpponentOffsideSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OpponentOffsideSetPlay::OpponentOffsideSetPlay() : SetPlay() {}

OpponentOffsideSetPlay::OpponentOffsideSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentOffsideSetPlay::~OpponentOffsideSetPlay() = default;

void OpponentOffsideSetPlay::behave(modeling::Modeling& modeling) {
    if (modeling.getWorldModel().selfIsClosestToBall()) {
        goToBarrierPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
