/*
 * Aims at the opponent goal and lets the inherited kickOrKeepPlace decide whether this agent kicks
 * or walks to its place.
 */
#include "decision_making/behavior/OwnFreeKickSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OwnFreeKickSetPlay::OwnFreeKickSetPlay() : SetPlay() {}

OwnFreeKickSetPlay::OwnFreeKickSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OwnFreeKickSetPlay::~OwnFreeKickSetPlay() = default;

void OwnFreeKickSetPlay::behave(modeling::Modeling& modeling) {
    const korvane_lib::math::Vector3<double> goal = modeling.getWorldModel().getTheirGoalPosition();
    // Only x and y are passed on, as the kick target is a point on the ground plane; the goal's
    // height is dropped.
    kickOrKeepPlace(modeling, korvane_lib::math::Vector2<double>(goal.x, goal.y));
}

} // namespace behavior
} // namespace decision_making
