/*
 * Chooses between kicking and walking by uniform number, not by distance to the ball, so the
 * kicker's role stays with one player while the ball lies at the centre.
 */
#include "decision_making/behavior/OwnKickOffSetPlay.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

OwnKickOffSetPlay::OwnKickOffSetPlay() : SetPlay() {}

OwnKickOffSetPlay::OwnKickOffSetPlay(BehaviorFactory* factory) : SetPlay(factory) {}

OwnKickOffSetPlay::~OwnKickOffSetPlay() = default;

void OwnKickOffSetPlay::behave(modeling::Modeling& modeling) {
    if (modeling.getAgentModel().getAgentNumber() == modeling.getWorldModel().getKickOffTaker()) {
        const korvane_lib::math::Vector3<double> goal = modeling.getWorldModel().getTheirGoalPosition();
        // The offset is taken from the goal's own y: with the goal centre at y = 0 the kick aims
        // at y = -5.
        kickToward(modeling, korvane_lib::math::Vector2<double>(goal.x, goal.y - 5.0));
    } else {
        // True marks the own kick-off; the opponent's kick-off passes false to the same method.
        goToKickOffPlace(modeling, true);
    }
}

} // namespace behavior
} // namespace decision_making
