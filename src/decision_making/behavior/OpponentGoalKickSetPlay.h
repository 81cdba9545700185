#ifndef DECISION_MAKING_BEHAVIOR_OPPONENTGOALKICKSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OPPONENTGOALKICKSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Opponent goal kick: the player nearest to the ball stands between it and the own
 * goal; the others walk to their places.
 */
class OpponentGoalKickSetPlay : public SetPlay {
public:
    OpponentGoalKickSetPlay();
    explicit OpponentGoalKickSetPlay(BehaviorFactory* factory);
    ~OpponentGoalKickSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
