#ifndef DECISION_MAKING_BEHAVIOR_OPPONENTKICKINSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OPPONENTKICKINSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Opponent kick-in: the player nearest to the ball stands between it and the own
 * goal; the others walk to their places.
 */
class OpponentKickInSetPlay : public SetPlay {
public:
    OpponentKickInSetPlay();
    explicit OpponentKickInSetPlay(BehaviorFactory* factory);
    ~OpponentKickInSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
