#ifndef DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H
#define DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H

#include "decision_making/behavior/ActiveVision.h"
#include "decision_making/behavior/AttackBehavior.h"
#include "decision_making/behavior/CircleBall.h"
#include "decision_making/behavior/DribbleBall.h"
#include "decision_making/behavior/FocusBall.h"
#include "decision_making/behavior/FollowLine.h"
#include "decision_making/behavior/GoalieBehavior.h"
#include "decision_making/behavior/Keep.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToBall.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/behavior/PotentialFieldNavigation.h"
#include "decision_making/behavior/Say.h"

namespace decision_making {
namespace behavior {

/**
 * Owns one instance of every behaviour of a role. Behaviours are members held
 * by value, built in declaration order with this factory as their factory, and
 * handed out as plain pointers to the members: a behaviour that needs another
 * one asks the factory, so all users within a role share one instance and its
 * state. Members are destroyed in reverse order.
 *
 * Building the factory reads files: the formation files (static positions)
 * and the head-control table (active vision); a file that cannot be read
 * stops the construction with an exception naming it.
 */
class BehaviorFactory {
public:
    BehaviorFactory();
    virtual ~BehaviorFactory();

    BehaviorFactory(const BehaviorFactory&) = delete;
    BehaviorFactory& operator=(const BehaviorFactory&) = delete;

    GoalieBehavior* getGoalieBehavior() { return &goalieBehavior; }
    NavigateToPosition* getNavigatePosition() { return &navigateToPosition; }
    NavigateToStaticPosition* getNavigateToStaticPosition() { return &navigateToStaticPosition; }
    PotentialFieldNavigation* getPotentialFieldNavigationBehavior() { return &potentialFieldNavigation; }
    FollowLine* getFollowLine() { return &followLine; }
    FocusBall* getFocusBall() { return &focusBall; }
    Say* getSay() { return &say; }
    ActiveVision* getActiveVision() { return &activeVision; }
    Keep* getKeep() { return &keep; }
    CircleBall* getCircleBall() { return &circleBall; }
    KickBehavior* getKickBehavior() { return &kickBehavior; }
    AttackBehavior* getAttackBehavior() { return &attackBehavior; }
    NavigateToBall* getNavigateToBall() { return &navigateToBall; }
    DribbleBall* getDribbleBall() { return &dribbleBall; }

private:
    GoalieBehavior goalieBehavior;
    NavigateToPosition navigateToPosition;
    NavigateToStaticPosition navigateToStaticPosition;
    PotentialFieldNavigation potentialFieldNavigation;
    FollowLine followLine;
    FocusBall focusBall;
    Say say;
    ActiveVision activeVision;
    Keep keep;
    CircleBall circleBall;
    KickBehavior kickBehavior;
    AttackBehavior attackBehavior;
    NavigateToBall navigateToBall;
    DribbleBall dribbleBall;
};

} // namespace behavior
} // namespace decision_making

#endif
