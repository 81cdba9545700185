#ifndef DECISION_MAKING_BEHAVIOR_OWNKICKINSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OWNKICKINSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Own kick-in: the player nearest to the ball kicks it on to the receiver point
 * when the ball is deep in the opponent half, at the goal otherwise; the second
 * nearest walks to the receiver point; the others to their places.
 */
class OwnKickInSetPlay : public SetPlay {
public:
    /** Beyond this x (m) of the ball the kick-in is passed to the receiver point. */
    static constexpr double PASS_LINE = 7.0;
    OwnKickInSetPlay();
    explicit OwnKickInSetPlay(BehaviorFactory* factory);
    ~OwnKickInSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
