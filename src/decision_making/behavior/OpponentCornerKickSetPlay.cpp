/*
 * Delegates each behave call to blockOrKeepPlace, inherited from SetPlay, which holds the choice
 * between blocking and walking; this class adds no state.
 */
#include "decision_making/behavior/OpponentCornerKickSetPlay.h"

namespace decision_making {
namespace behavior {

OpponentCornerKickSetPlay::OpponentCornerKickSetPlay() : SetPlay() {}

OpponentCornerKickSetPlay::OpponentCornerKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentCornerKickSetPlay::~OpponentCornerKickSetPlay() = default;

void OpponentCornerKickSetPlay::behave(modeling::Modeling& modeling) {
    blockOrKeepPlace(modeling);
}

} // namespace behavior
} // namespace decision_making
