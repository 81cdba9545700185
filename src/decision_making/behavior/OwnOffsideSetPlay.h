#ifndef DECISION_MAKING_BEHAVIOR_OWNOFFSIDESETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OWNOFFSIDESETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Offside naming the own side: the player nearest to the ball kicks it at the opponent
 * goal; the others walk to their places.
 */
class OwnOffsideSetPlay : public SetPlay {
public:
    OwnOffsideSetPlay();
    explicit OwnOffsideSetPlay(BehaviorFactory* factory);
    ~OwnOffsideSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
