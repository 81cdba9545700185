/*
 * Switches the goalkeeper between being placed by beam and playing, by the play mode alone. A
 * cycle fills either the beam or the movement request here, and the other keeps the empty state
 * that Role::execute gave it.
 */
#include "decision_making/role/GoalieRole.h"

#include "decision_making/behavior/BeamBehavior.h"
#include "decision_making/behavior/GoalieBehavior.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace role {

GoalieRole::GoalieRole() : Role() {}

GoalieRole::~GoalieRole() = default;

void GoalieRole::behaveMovement(modeling::Modeling& modeling) {
    // Read once, so that the three comparisons below judge the same mode.
    const int playMode = modeling.getWorldModel().getPlayMode();
    // Before the kick-off and after either goal the robot is placed by beam.
    if (playMode == 0 || playMode == 13 || playMode == 14) {
        behavior::BeamBehavior* beam = behaviorFactory.getBeamBehavior();
        beam->behave(modeling);
        beamRequest = beam->getBeamRequest();
        return;
    }
    behavior::GoalieBehavior* goalie = behaviorFactory.getGoalieBehavior();
    goalie->behave(modeling);
    movementRequest = goalie->getMovementRequest();
}

} // namespace role
} // namespace decision_making
