/*
 * Picks a kick target from the opponent goal's position and leaves the choice between kicking and
 * walking to the inherited kickOrKeepPlace.
 */
#include "decision_making/behavior/OwnCornerKickSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OwnCornerKickSetPlay::OwnCornerKickSetPlay() : SetPlay() {}

OwnCornerKickSetPlay::OwnCornerKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OwnCornerKickSetPlay::~OwnCornerKickSetPlay() = default;

void OwnCornerKickSetPlay::behave(modeling::Modeling& modeling) {
    const korvane_lib::math::Vector3<double> goal = modeling.getWorldModel().getTheirGoalPosition();
    // Subtracting from x moves the target back into the field: a goal at x = 15 gives 13.5.
    kickOrKeepPlace(modeling, korvane_lib::math::Vector2<double>(goal.x - 1.5, goal.y));
}

} // namespace behavior
} // namespace decision_making
