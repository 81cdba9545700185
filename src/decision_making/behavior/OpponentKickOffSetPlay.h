#ifndef DECISION_MAKING_BEHAVIOR_OPPONENTKICKOFFSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OPPONENTKICKOFFSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Opponent kick-off: every player walks to its place.
 */
class OpponentKickOffSetPlay : public SetPlay {
public:
    OpponentKickOffSetPlay();
    explicit OpponentKickOffSetPlay(BehaviorFactory* factory);
    ~OpponentKickOffSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
