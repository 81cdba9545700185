#ifndef DECISION_MAKING_BEHAVIOR_OPPONENTFREEKICKSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OPPONENTFREEKICKSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Opponent free kick: the player nearest to the ball stands between it and the own
 * goal; the others walk to their places.
 */
class OpponentFreeKickSetPlay : public SetPlay {
public:
    OpponentFreeKickSetPlay();
    explicit OpponentFreeKickSetPlay(BehaviorFactory* factory);
    ~OpponentFreeKickSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
