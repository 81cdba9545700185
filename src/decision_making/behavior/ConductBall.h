#ifndef DECISION_MAKING_BEHAVIOR_CONDUCTBALL_H
#define DECISION_MAKING_BEHAVIOR_CONDUCTBALL_H

#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

/** Walks the ball along a line through it (used by BasicBehavior). */
class ConductBall : public Behavior {
public:
    ConductBall();
    explicit ConductBall(BehaviorFactory* factory);
    ~ConductBall() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
