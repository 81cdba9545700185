#ifndef DECISION_MAKING_BEHAVIOR_OWNKICKOFFSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_OWNKICKOFFSETPLAY_H

#include "decision_making/behavior/SetPlay.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

/**
 * Own kick-off: number 10 takes the kick toward a point 5 m to the right of the
 * opponent goal's centre, whoever is nearest to the ball; the others walk to
 * their places.
 */
class OwnKickOffSetPlay : public SetPlay {
public:
    /** The uniform number that takes the own kick-off. */
    static constexpr int KICK_OFF_TAKER = modeling::WorldModel::KICK_OFF_TAKER;
    OwnKickOffSetPlay();
    explicit OwnKickOffSetPlay(BehaviorFactory* factory);
    ~OwnKickOffSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
