/*
 * Hands the whole decision for this restart to the inherited blockOrKeepPlace, so a change there
 * also reaches the other opponent restarts that call it.
 */
#include "decision_making/behavior/OpponentFreeKickSetPlay.h"

namespace decision_making {
namespace behavior {

OpponentFreeKickSetPlay::OpponentFreeKickSetPlay() : SetPlay() {}

OpponentFreeKickSetPlay::OpponentFreeKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentFreeKickSetPlay::~OpponentFreeKickSetPlay() = default;

void OpponentFreeKickSetPlay::behave(modeling::Modeling& modeling) {
    blockOrKeepPlace(modeling);
}

} // namespace behavior
} // namespace decision_making
