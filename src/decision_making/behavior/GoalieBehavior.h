#ifndef DECISION_MAKING_BEHAVIOR_GOALIEBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_GOALIEBEHAVIOR_H

#include "decision_making/behavior/Behavior.h"
#include "korvane_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

/**
 * The goalkeeper in play: holds a place in front of the goal centre on the
 * line to the ball, catches a ball coming past it, walks to a slow ball near
 * the goal and clears it toward the centre spot.
 */
class GoalieBehavior : public Behavior {
public:
    enum State { CATCH = 0, CLEAR = 2, GO_TO_BALL = 3, HOLD_POSITION = 4 };

    /** The own team's goal kick, in the team-relative play modes. */
    static constexpr int OWN_GOAL_KICK = 8;
    /** How far (m) in front of the goal line the goalkeeper stands. */
    static constexpr double DISTANCE_FROM_GOAL_LINE = 0.3;

    GoalieBehavior();
    explicit GoalieBehavior(BehaviorFactory* factory);
    ~GoalieBehavior() override;

    void behave(modeling::Modeling& modeling) override;

    void calculateParameters(modeling::Modeling& modeling);
    void perform(modeling::Modeling& modeling);
    /** The place to hold in front of the goal; draws it for the debug viewer. */
    korvane_lib::math::Pose2D calculatePosition(modeling::Modeling& modeling);
    bool evaluateDive(modeling::Modeling& modeling);
    bool evaluateLongKick(modeling::Modeling& modeling);
    bool shouldGoToBall(modeling::Modeling& modeling);
    void changeStates(modeling::Modeling& modeling);

    int getState() const { return state; }

private:
    int state;
    /** The state before the latest transition: a catch begins when the state enters CATCH. */
    int previousState;
    double ballToGoalDistance;
    double ballToSelfDistance;
    double ballSpeed;
    double closestOpponentToGoalDistance;
};

} // namespace behavior
} // namespace decision_making

#endif
