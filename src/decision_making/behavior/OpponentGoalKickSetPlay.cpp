/*
 * Relies on the inherited blockOrKeepPlace for both roles, blocker and place keeper, and passes it
 * the world unchanged without any goal-kick special case.
 */
#include "decision_making/behavior/OpponentGoalKickSetPlay.h"

namespace decision_making {
namespace behavior {

OpponentGoalKickSetPlay::OpponentGoalKickSetPlay() : SetPlay() {}

OpponentGoalKickSetPlay::OpponentGoalKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentGoalKickSetPlay::~OpponentGoalKickSetPlay() = default;

void OpponentGoalKickSetPlay::behave(modeling::Modeling& modeling) {
    blockOrKeepPlace(modeling);
}

} // namespace behavior
} // namespace decision_making
