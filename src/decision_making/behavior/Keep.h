#ifndef DECISION_MAKING_BEHAVIOR_KEEP_H
#define DECISION_MAKING_BEHAVIOR_KEEP_H

#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

/** The goalkeeper's catch: throws itself toward the side on which the ball passes. */
class Keep : public Behavior {
public:
    static const char* const CATCH_LEFT;
    static const char* const CATCH_RIGHT;

    Keep();
    explicit Keep(BehaviorFactory* factory);
    ~Keep() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
