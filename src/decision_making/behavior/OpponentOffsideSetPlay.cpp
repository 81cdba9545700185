/*
 * Treats this offside like the opponent's other restarts by passing the world straight to the
 * inherited blockOrKeepPlace, without any state between calls.
 */
#include "decision_making/behavior/OpponentOffsideSetPlay.h"

namespace decision_making {
namespace behavior {

OpponentOffsideSetPlay::OpponentOffsideSetPlay() : SetPlay() {}

OpponentOffsideSetPlay::OpponentOffsideSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OpponentOffsideSetPlay::~OpponentOffsideSetPlay() = default;

void OpponentOffsideSetPlay::behave(modeling::Modeling& modeling) {
    blockOrKeepPlace(modeling);
}

} // namespace behavior
} // namespace decision_making
