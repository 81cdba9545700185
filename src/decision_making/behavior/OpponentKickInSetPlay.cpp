/*
 * Answers the restart with the inherited blockOrKeepPlace alone; the class exists as a separate
 * set play but keeps no data of its own.
 */
#include "decision_making/behavior/OpponentKickInSetPlay.h"

namespace decision_making {
namespace behavior {

OpponentKickInSetPlay::OpponentKickInSetPlay() : SetPlay() {}

OpponentKickInSetPlay::OpponentKickInSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentKickInSetPlay::~OpponentKickInSetPlay() = default;

void OpponentKickInSetPlay::behave(modeling::Modeling& modeling) {
    blockOrKeepPlace(modeling);
}

} // namespace behavior
} // namespace decision_making
