/*
 * Splits the team into kicker, receiver and place keepers by rank of distance to the ball, read
 * from the world model on each call, so an agent's role can change between calls.
 */
#include "decision_making/behavior/OwnKickInSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OwnKickInSetPlay::OwnKickInSetPlay() : SetPlay() {}

OwnKickInSetPlay::OwnKickInSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OwnKickInSetPlay::~OwnKickInSetPlay() = default;

void OwnKickInSetPlay::behave(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    if (worldModel.selfIsClosestToBall()) {
        // The comparison is strict: a ball at x = 7.0 is kicked at the goal, one at 7.1 goes to
        // the receiver point, the position the second closest player walks to.
        if (worldModel.getBall().getPosition().translation.x > PASS_LINE) {
            kickToward(modeling, calculateReceiverPositioning(modeling).translation);
        } else {
            const korvane_lib::math::Vector3<double> goal = worldModel.getTheirGoalPosition();
            kickToward(modeling, korvane_lib::math::Vector2<double>(goal.x, goal.y));
        }
    } else if (worldModel.selfIsSecondClosestToBall()) {
        goToReceiverPositioning(modeling);
    } else {
        goToDelaunayPositioning(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
