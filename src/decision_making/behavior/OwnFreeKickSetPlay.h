#ifndef DECISION_MAKING_BEHAVIOR_OWNFREEKICKSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OWNFREEKICKSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Own free kick: the player nearest to the ball kicks it at the opponent
 * goal; the others walk to their places.
 */
class OwnFreeKickSetPlay : public SetPlay {
public:
    OwnFreeKickSetPlay();
    explicit OwnFreeKickSetPlay(BehaviorFactory* factory);
    ~OwnFreeKickSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
