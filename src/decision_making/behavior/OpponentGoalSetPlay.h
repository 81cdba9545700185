#ifndef DECISION_MAKING_BEHAVIOR_OPPONENTGOALSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OPPONENTGOALSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * After a goal by the opponent: the beam pose of the agent's start place (the
 * pose is kept in this set play's beam request).
 */
class OpponentGoalSetPlay : public SetPlay {
public:
    OpponentGoalSetPlay();
    explicit OpponentGoalSetPlay(BehaviorFactory* factory);
    ~OpponentGoalSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
