/*
 * Builds the whole set of behaviours in one constructor call, giving each the address of the
 * factory under construction.
 */
#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {

// The pointer goes out before the later members exist, so a behaviour's constructor may store it
// but must not fetch a sibling declared further down. The list follows the declaration order,
// which C++ uses in any case.
BehaviorFactory::BehaviorFactory()
    : basicBehavior(this), goalieBehavior(this), navigateToPosition(this), navigateToStaticPosition(this),
      potentialFieldNavigation(this), conductBall(this), followLine(this), focusBall(this), say(this),
      activeVision(this), keep(this), circleBall(this, 0.2, 30.0, 0.4), kickBehavior(this), attackBehavior(this),
      deadBallBehavior(this), navigateToBall(this), dribbleBall(this), beamBehavior(this), setPlay(this),
      beforeKickOffSetPlay(this), gameOverSetPlay(this), opponentCornerKickSetPlay(this),
      opponentFreeKickSetPlay(this), opponentGoalKickSetPlay(this), opponentGoalSetPlay(this),
      opponentKickInSetPlay(this), opponentKickOffSetPlay(this), opponentOffsideSetPlay(this),
      ownCornerKickSetPlay(this), ownFreeKickSetPlay(this), ownGoalKickSetPlay(this), ownGoalSetPlay(this),
      ownKickInSetPlay(this), ownKickOffSetPlay(this), ownOffsideSetPlay(this) {}

BehaviorFactory::~BehaviorFactory() = default;

} // namespace behavior
} // namespace decision_making
