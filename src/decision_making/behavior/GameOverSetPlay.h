#ifndef DECISION_MAKING_BEHAVIOR_GAMEOVERSETPLAY_H
#define DECISION_MAKING_BEHAVIOR_GAMEOVERSETPLAY_H

#include "decision_making/behavior/SetPlay.h"

namespace decision_making {
namespace behavior {

/**
 * Game over: every player walks to its place.
 */
class GameOverSetPlay : public SetPlay {
public:
    GameOverSetPlay();
    explicit GameOverSetPlay(BehaviorFactory* factory);
    ~GameOverSetPlay() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
