/*
 * Picks one of two behaviours by the play mode, runs it on the model and takes over its results as
 * the role's requests for the cycle.
 */
#include "decision_making/role/AttackingRole.h"

#include "decision_making/behavior/AttackBehavior.h"
#include "decision_making/behavior/SetPlay.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace role {

namespace {
constexpr int PLAY_ON = 3;
} // namespace

AttackingRole::AttackingRole() : Role() {}

AttackingRole::~AttackingRole() = default;

void AttackingRole::behaveMovement(modeling::Modeling& modeling) {
    if (modeling.getWorldModel().getPlayMode() == PLAY_ON) {
        behavior::AttackBehavior* attack = behaviorFactory.getAttackBehavior();
        attack->behave(modeling);
        movementRequest = attack->getMovementRequest();
        return;
    }
    behavior::SetPlay* setPlay = behaviorFactory.getSetPlay();
    setPlay->behave(modeling);
    // Only this branch fills the beam request; in play on it stays empty, because Role::execute
    // resets the requests before calling this method.
    movementRequest = setPlay->getMovementRequest();
    beamRequest = setPlay->getBeamRequest();
}

} // namespace role
} // namespace decision_making
