/*
 * Gathers the behaviours an agent can run into one object, through which they reach and run each
 * other. A user fetches a behaviour, sets its parameters if it has some, calls behave() and then
 * reads the request it produced. Because the parameters stay in the shared instance, they have to
 * be set again right before each run, or the values of the previous user apply. Members held by
 * value need their full types, hence the long include list; behaviours include this header from
 * their .cpp files, since including it from their headers would form a cycle.
 */
#ifndef DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H
#define DECISION_MAKING_BEHAVIOR_BEHAVIORFACTORY_H

#include "decision_making/behavior/ActiveVision.h"
#include "decision_making/behavior/AttackBehavior.h"
#include "decision_making/behavior/BasicBehavior.h"
#include "decision_making/behavior/BeamBehavior.h"
#include "decision_making/behavior/BeforeKickOffSetPlay.h"
#include "decision_making/behavior/CircleBall.h"
#include "decision_making/behavior/ConductBall.h"
#include "decision_making/behavior/DeadBallBehavior.h"
#include "decision_making/behavior/DribbleBall.h"
#include "decision_making/behavior/FocusBall.h"
#include "decision_making/behavior/FollowLine.h"
#include "decision_making/behavior/GameOverSetPlay.h"
#include "decision_making/behavior/GoalieBehavior.h"
#include "decision_making/behavior/Keep.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToBall.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/behavior/OpponentCornerKickSetPlay.h"
#include "decision_making/behavior/OpponentFreeKickSetPlay.h"
#include "decision_making/behavior/OpponentGoalKickSetPlay.h"
#include "decision_making/behavior/OpponentGoalSetPlay.h"
#include "decision_making/behavior/OpponentKickInSetPlay.h"
#include "decision_making/behavior/OpponentKickOffSetPlay.h"
#include "decision_making/behavior/OpponentOffsideSetPlay.h"
#include "decision_making/behavior/OwnCornerKickSetPlay.h"
#include "decision_making/behavior/OwnFreeKickSetPlay.h"
#include "decision_making/behavior/OwnGoalKickSetPlay.h"
#include "decision_making/behavior/OwnGoalSetPlay.h"
#include "decision_making/behavior/OwnKickInSetPlay.h"
#include "decision_making/behavior/OwnKickOffSetPlay.h"
#include "decision_making/behavior/OwnOffsideSetPlay.h"
#include "decision_making/behavior/PotentialFieldNavigation.h"
#include "decision_making/behavior/Say.h"
#include "decision_making/behavior/SetPlay.h"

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
    // Either every behaviour is built or none remains: if one member throws, those already built
    // are destroyed and the exception goes on to the caller.
    BehaviorFactory();
    virtual ~BehaviorFactory();

    // Each behaviour keeps the address of this factory, so a copied set would still ask the old
    // factory for its siblings. Deleting the copies also leaves the class without move operations,
    // so the address stays the same for the object's whole life.
    BehaviorFactory(const BehaviorFactory&) = delete;
    BehaviorFactory& operator=(const BehaviorFactory&) = delete;

    // The pointers from this and the following getters are never null and stay owned by the
    // factory: callers must not delete them or use them after the factory is gone.
    BasicBehavior* getBasicBehavior() { return &basicBehavior; }
    GoalieBehavior* getGoalieBehavior() { return &goalieBehavior; }
    NavigateToPosition* getNavigatePosition() { return &navigateToPosition; }
    NavigateToStaticPosition* getNavigateToStaticPosition() { return &navigateToStaticPosition; }
    PotentialFieldNavigation* getPotentialFieldNavigationBehavior() { return &potentialFieldNavigation; }
    ConductBall* getConductBall() { return &conductBall; }
    // ConductBall and DribbleBall both steer through this instance, so each calls setLine()
    // immediately before behave() and takes the request straight afterwards.
    FollowLine* getFollowLine() { return &followLine; }
    FocusBall* getFocusBall() { return &focusBall; }
    Say* getSay() { return &say; }
    ActiveVision* getActiveVision() { return &activeVision; }
    Keep* getKeep() { return &keep; }
    // A direction or radius set here stays until the next setter call. DribbleBall sets the
    // direction in every step but leaves the radius alone, so a changed radius would carry over
    // into its circling.
    CircleBall* getCircleBall() { return &circleBall; }
    KickBehavior* getKickBehavior() { return &kickBehavior; }
    AttackBehavior* getAttackBehavior() { return &attackBehavior; }
    DeadBallBehavior* getDeadBallBehavior() { return &deadBallBehavior; }
    NavigateToBall* getNavigateToBall() { return &navigateToBall; }
    // Must be the same instance from step to step: it remembers whether it is dribbling or getting
    // behind the ball, and the direction of a push, which counts as continued only within 0.1 s of
    // the last one.
    DribbleBall* getDribbleBall() { return &dribbleBall; }
    // Its result is read with getBeamRequest(), as DeadBallBehavior does, not with
    // getMovementRequest().
    BeamBehavior* getBeamBehavior() { return &beamBehavior; }
    SetPlay* getSetPlay() { return &setPlay; }
    BeforeKickOffSetPlay* getBeforeKickOffSetPlay() { return &beforeKickOffSetPlay; }
    GameOverSetPlay* getGameOverSetPlay() { return &gameOverSetPlay; }
    OpponentCornerKickSetPlay* getOpponentCornerKickSetPlay() { return &opponentCornerKickSetPlay; }
    OpponentFreeKickSetPlay* getOpponentFreeKickSetPlay() { return &opponentFreeKickSetPlay; }
    OpponentGoalKickSetPlay* getOpponentGoalKickSetPlay() { return &opponentGoalKickSetPlay; }
    OpponentGoalSetPlay* getOpponentGoalSetPlay() { return &opponentGoalSetPlay; }
    OpponentKickInSetPlay* getOpponentKickInSetPlay() { return &opponentKickInSetPlay; }
    OpponentKickOffSetPlay* getOpponentKickOffSetPlay() { return &opponentKickOffSetPlay; }
    OpponentOffsideSetPlay* getOpponentOffsideSetPlay() { return &opponentOffsideSetPlay; }
    OwnCornerKickSetPlay* getOwnCornerKickSetPlay() { return &ownCornerKickSetPlay; }
    OwnFreeKickSetPlay* getOwnFreeKickSetPlay() { return &ownFreeKickSetPlay; }
    OwnGoalKickSetPlay* getOwnGoalKickSetPlay() { return &ownGoalKickSetPlay; }
    OwnGoalSetPlay* getOwnGoalSetPlay() { return &ownGoalSetPlay; }
    OwnKickInSetPlay* getOwnKickInSetPlay() { return &ownKickInSetPlay; }
    OwnKickOffSetPlay* getOwnKickOffSetPlay() { return &ownKickOffSetPlay; }
    OwnOffsideSetPlay* getOwnOffsideSetPlay() { return &ownOffsideSetPlay; }

private:
    // The order from here on fixes construction and destruction. When adding a behaviour, put it
    // at the same place in the constructor's initialiser list, so that the list does not suggest a
    // different order.
    BasicBehavior basicBehavior;
    GoalieBehavior goalieBehavior;
    NavigateToPosition navigateToPosition;
    NavigateToStaticPosition navigateToStaticPosition;
    PotentialFieldNavigation potentialFieldNavigation;
    ConductBall conductBall;
    FollowLine followLine;
    FocusBall focusBall;
    Say say;
    ActiveVision activeVision;
    Keep keep;
    // Built with a radius of 0.2 m and a radial tolerance of 0.4 m. With the 0.2 m clearance
    // CircleBall adds, it circles at 0.4 m when 60 degrees or more from the aimed point and at 0.3
    // m when 30 degrees away. At 0.4 m the sideways step starts once the agent is less than 0.8 m
    // from the ball.
    CircleBall circleBall;
    KickBehavior kickBehavior;
    AttackBehavior attackBehavior;
    DeadBallBehavior deadBallBehavior;
    NavigateToBall navigateToBall;
    DribbleBall dribbleBall;
    BeamBehavior beamBehavior;
    SetPlay setPlay;
    BeforeKickOffSetPlay beforeKickOffSetPlay;
    GameOverSetPlay gameOverSetPlay;
    OpponentCornerKickSetPlay opponentCornerKickSetPlay;
    OpponentFreeKickSetPlay opponentFreeKickSetPlay;
    OpponentGoalKickSetPlay opponentGoalKickSetPlay;
    OpponentGoalSetPlay opponentGoalSetPlay;
    OpponentKickInSetPlay opponentKickInSetPlay;
    OpponentKickOffSetPlay opponentKickOffSetPlay;
    OpponentOffsideSetPlay opponentOffsideSetPlay;
    OwnCornerKickSetPlay ownCornerKickSetPlay;
    OwnFreeKickSetPlay ownFreeKickSetPlay;
    OwnGoalKickSetPlay ownGoalKickSetPlay;
    OwnGoalSetPlay ownGoalSetPlay;
    OwnKickInSetPlay ownKickInSetPlay;
    OwnKickOffSetPlay ownKickOffSetPlay;
    // Built last and destroyed first, so the other behaviours still exist while its destructor
    // runs; the first member has no such guarantee about the rest.
    OwnOffsideSetPlay ownOffsideSetPlay;
};

} // namespace behavior
} // namespace decision_making

#endif
