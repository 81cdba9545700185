#ifndef DECISION_MAKING_BEHAVIOR_OWNGOALSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OWNGOALSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * After a goal by the own team: the beam pose of the agent's start place (the
 * pose is kept in this set play's beam request).
 */
class OwnGoalSetPlay : public SetPlay {
public:
    OwnGoalSetPlay();
    explicit OwnGoalSetPlay(BehaviorFactory* factory);
    ~OwnGoalSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
