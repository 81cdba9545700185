#ifndef DECISION_MAKING_BEHAVIOR_ATTACKBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_ATTACKBEHAVIOR_H

#include "decision_making/behavior/Behavior.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * The attacker in play on: keeps its place unless it is the player agreed
 * closest to the ball; then it kicks at the opponent goal when no standing
 * opponent is near, and dribbles otherwise.
 */
class AttackBehavior : public Behavior {
public:
    /** The nearest standing opponent must be at least this far (m) for a kick. */
    static constexpr double FREE_KICK_DISTANCE = 2.5;

    AttackBehavior();
    explicit AttackBehavior(BehaviorFactory* factory);
    ~AttackBehavior() override;

    void behave(modeling::Modeling& modeling) override;

    bool isKickable(modeling::Modeling& modeling);
    void kick(modeling::Modeling& modeling);
    void delaunayPositioningFunc(modeling::Modeling& modeling);

private:
    korvane_lib::math::Vector2<double> kickTarget;
};

} // namespace behavior
} // namespace decision_making

#endif
