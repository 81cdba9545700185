#ifndef DECISION_MAKING_BEHAVIOR_OPPONENTCORNERKICKSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OPPONENTCORNERKICKSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Opponent corner kick: the player nearest to the ball stands between it and the own
 * goal; the others walk to their places.
 */
class OpponentCornerKickSetPlay : public SetPlay {
public:
    OpponentCornerKickSetPlay();
    explicit OpponentCornerKickSetPlay(BehaviorFactory* factory);
    ~OpponentCornerKickSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
