/*
 * Picks one of three other behaviours each cycle, runs it and adopts its movement request as its
 * own. Positioning applies outside game situation 0 or while the agent is not the one closest to
 * the ball; otherwise isKickable() decides between a kick and a dribble. The helpers use the
 * factory unchecked, so behave() tests it before calling them.
 */
#include "decision_making/behavior/AttackBehavior.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/DribbleBall.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/OtherPlayer.h"

namespace decision_making {
namespace behavior {

AttackBehavior::AttackBehavior() : AttackBehavior(nullptr) {}

AttackBehavior::AttackBehavior(BehaviorFactory* factory) : Behavior(factory), kickTarget(0.0, 0.0) {}

AttackBehavior::~AttackBehavior() = default;

bool AttackBehavior::isKickable(modeling::Modeling& modeling) {
    const int agentNumber = modeling.getAgentModel().getAgentNumber();
    // The first opponent that is present and not fallen decides alone, so the answer concerns the
    // nearest one only if the entries run from the smallest distance up. With no standing opponent
    // the result is false and behave() dribbles.
    for (const auto& entry : modeling.getWorldModel().getOpponentsFromSelf()) {
        if (entry.second == nullptr || entry.second->isFallen()) {
            continue;
        }
        // A distance of 2.5 passes and 2.4 fails; numbers 4 and 5 get false at any distance and
        // therefore dribble.
        return entry.first >= FREE_KICK_DISTANCE && agentNumber != 4 && agentNumber != 5;
    }
    return false;
}

void AttackBehavior::kick(modeling::Modeling& modeling) {
    const korvane_lib::math::Vector3<double> goal = modeling.getWorldModel().getTheirGoalPosition();
    kickTarget = korvane_lib::math::Vector2<double>(goal.x, goal.y);
    KickBehavior* kickBehavior = factory->getKickBehavior();
    kickBehavior->setTarget(kickTarget);
    kickBehavior->behave(modeling);
    movementRequest = kickBehavior->getMovementRequest();
}

void AttackBehavior::delaunayPositioningFunc(modeling::Modeling& modeling) {
    NavigateToStaticPosition* navigate = factory->getNavigateToStaticPosition();
    navigate->behave(modeling);
    movementRequest = navigate->getMovementRequest();
}

void AttackBehavior::behave(modeling::Modeling& modeling) {
    // Cleared first so that the return without a factory leaves an empty request, not the one from
    // the last cycle.
    movementRequest.reset();
    if (factory == nullptr) {
        return;
    }
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    if (worldModel.getGameSituation() != 0 || !worldModel.selfIsClosestToBall()) {
        delaunayPositioningFunc(modeling);
    } else if (isKickable(modeling)) {
        kick(modeling);
    } else {
        DribbleBall* dribbleBall = factory->getDribbleBall();
        dribbleBall->behave(modeling);
        movementRequest = dribbleBall->getMovementRequest();
    }
}

} // namespace behavior
} // namespace decision_making
