#ifndef DECISION_MAKING_BEHAVIOR_KEEP_H
#define DECISION_MAKING_BEHAVIOR_KEEP_H

#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

/**
 * The goalkeeper's catch: blocks toward the side on which the ball passes.
 *
 * A catch is one motion: from its first cycle (startCatch, or the first call
 * ever) the motion is asked for until it has surely started (a walk may first
 * have to stop), on the side chosen in that first cycle. Later calls of the
 * same catch ask for nothing and the goalkeeper stands, so a ball that still
 * looks fast after the motion (a ball lying still in front of a robot that has
 * just moved, say) does not start a second one.
 */
class Keep : public Behavior {
public:
    static const char* const CATCH_LEFT;
    static const char* const CATCH_RIGHT;
    /** Seconds from the first cycle of a catch during which the motion is asked for. */
    static constexpr double REQUEST_WINDOW = 0.6;

    Keep();
    explicit Keep(BehaviorFactory* factory);
    ~Keep() override;

    /** The next call begins a new catch. */
    void startCatch() { active = false; }
    void behave(modeling::Modeling& modeling) override;

private:
    bool active;
    double catchStart;
    bool toLeft;
};

} // namespace behavior
} // namespace decision_making

#endif
