#ifndef DECISION_MAKING_BEHAVIOR_OPPONENTOFFSIDESETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OPPONENTOFFSIDESETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Offside naming the opponent side: the player nearest to the ball stands between it and the own
 * goal; the others walk to their places.
 */
class OpponentOffsideSetPlay : public SetPlay {
public:
    OpponentOffsideSetPlay();
    explicit OpponentOffsideSetPlay(BehaviorFactory* factory);
    ~OpponentOffsideSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
