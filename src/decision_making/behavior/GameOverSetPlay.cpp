/*
 * Leaves each cycle to the inherited goToDelaunayPositioning, so the player keeps heading for its
 * place; no state is kept here and the ball plays no part in the decision.
 */
#include "decision_making/behavior/GameOverSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

GameOverSetPlay::GameOverSetPlay() : SetPlay() {}

GameOverSetPlay::GameOverSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

GameOverSetPlay::~GameOverSetPlay() = default;

void GameOverSetPlay::behave(modeling::Modeling& modeling) {
    goToDelaunayPositioning(modeling);
}

} // namespace behavior
} // namespace decision_making
