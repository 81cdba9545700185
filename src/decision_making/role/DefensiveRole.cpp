/*
 * Decides a defender's movement in a cascade: set play first, then kick or dribble if the player
 * is closest to the ball, else walking to its place. The branch taken runs a behaviour from the
 * role's factory, and its result becomes the movement request. The set play can also ask for a
 * beam.
 */
#include "decision_making/role/DefensiveRole.h"

#include "decision_making/behavior/DribbleBall.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToStaticPosition.h"
#include "decision_making/behavior/SetPlay.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace role {

namespace {
constexpr int PLAY_ON = 3;
} // namespace

DefensiveRole::DefensiveRole() : Role() {}

DefensiveRole::~DefensiveRole() = default;

// The first standing opponent in the list settles the answer, so the list has to be ordered by
// ascending distance, its key. With a fallen one at 1.0 and a standing one at 3.0, the 3.0 counts
// and player 7 may kick; a standing one at 2.4 forbids it.
bool DefensiveRole::isKickable(modeling::Modeling& modeling) {
    const int number = modeling.getAgentModel().getAgentNumber();
    for (const auto& entry : modeling.getWorldModel().getOpponentsFromSelf()) {
        if (entry.second == nullptr || entry.second->isFallen()) {
            continue;
        }
        return entry.first >= SAFE_KICK_DISTANCE && number != 4 && number != 5;
    }
    return false;
}

void DefensiveRole::kick(modeling::Modeling& modeling) {
    const korvane_lib::math::Vector3<double> goal = modeling.getWorldModel().getTheirGoalPosition();
    behavior::KickBehavior* kickBehavior = behaviorFactory.getKickBehavior();
    // The kick is aimed in the ground plane, so the goal's height is dropped.
    kickBehavior->setTarget(korvane_lib::math::Vector2<double>(goal.x, goal.y));
    kickBehavior->behave(modeling);
    movementRequest = kickBehavior->getMovementRequest();
}

void DefensiveRole::behaveMovement(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    if (worldModel.getPlayMode() != PLAY_ON) {
        behavior::SetPlay* setPlay = behaviorFactory.getSetPlay();
        setPlay->behave(modeling);
        movementRequest = setPlay->getMovementRequest();
        beamRequest = setPlay->getBeamRequest();
        return;
    }
    if (worldModel.selfIsClosestToBall()) {
        if (isKickable(modeling)) {
            kick(modeling);
        } else {
            behavior::DribbleBall* dribble = behaviorFactory.getDribbleBall();
            dribble->behave(modeling);
            movementRequest = dribble->getMovementRequest();
        }
        return;
    }
    behavior::NavigateToStaticPosition* navigate = behaviorFactory.getNavigateToStaticPosition();
    navigate->behave(modeling);
    movementRequest = navigate->getMovementRequest();
}

} // namespace role
} // namespace decision_making
