/*
 * Sends the agent to its kick-off place through the inherited goToKickOffPlace, with no branch for
 * the player nearest to the ball.
 */
#include "decision_making/behavior/OpponentKickOffSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OpponentKickOffSetPlay::OpponentKickOffSetPlay() : SetPlay() {}

OpponentKickOffSetPlay::OpponentKickOffSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentKickOffSetPlay::~OpponentKickOffSetPlay() = default;

void OpponentKickOffSetPlay::behave(modeling::Modeling& modeling) {
    // The flag is false here, while OwnKickOffSetPlay passes true for its non-kicking players.
    goToKickOffPlace(modeling, false);
}

} // namespace behavior
} // namespace decision_making
