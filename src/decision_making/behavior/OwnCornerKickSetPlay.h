#ifndef DECISION_MAKING_BEHAVIOR_OWNCORNERKICKSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OWNCORNERKICKSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Own corner kick: the player nearest to the ball kicks it to a point 1.5 m in
 * front of the opponent goal; the others walk to their places.
 */
class OwnCornerKickSetPlay : public SetPlay {
public:
    OwnCornerKickSetPlay();
    explicit OwnCornerKickSetPlay(BehaviorFactory* factory);
    ~OwnCornerKickSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
