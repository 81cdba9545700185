#ifndef DECISION_MAKING_BEHAVIOR_OWNGOALKICKSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OWNGOALKICKSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Own goal kick (the goalkeeper restarts; no outfield player goes to the ball): every player walks to its place.
 */
class OwnGoalKickSetPlay : public SetPlay {
public:
    OwnGoalKickSetPlay();
    explicit OwnGoalKickSetPlay(BehaviorFactory* factory);
    ~OwnGoalKickSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
