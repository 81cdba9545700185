#ifndef DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H
#define DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H

namespace decision_making {
namespace behavior {

/**
 * Owns one instance of every behaviour of a role. Behaviours are members held
 * by value, built in declaration order with this factory as their factory, and
 * handed out as plain pointers to the members: a behaviour that needs another
 * one asks the factory, so all users within a role share one instance and its
 * state. Members are destroyed in reverse order.
 *
 * Member order (the order of construction):
 *   BasicBehavior, GoalieBehavior, NavigateToPosition, NavigateToStaticPosition,
 *   PotentialFieldNavigation, ConductBall, FollowLine, FocusBall, Say,
 *   ActiveVision, Keep, CircleBall, KickBehavior, AttackBehavior,
 *   DeadBallBehavior, NavigateToBall, DribbleBall, BeamBehavior, SetPlay and
 *   the sixteen set plays of the other play modes.
 */
class BehaviorFactory {
public:
    BehaviorFactory();
    virtual ~BehaviorFactory();

    BehaviorFactory(const BehaviorFactory&) = delete;
    BehaviorFactory& operator=(const BehaviorFactory&) = delete;

private:
};

} // namespace behavior
} // namespace decision_making

#endif
