/*
 * Delegates the walking to the role's shared FollowLine: it lays a line through the ball's current
 * position, runs that behaviour and takes over its request.
 */
#include "decision_making/behavior/ConductBall.h"

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/FollowLine.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

ConductBall::ConductBall() : Behavior() {}

// behave() fetches FollowLine from this factory, so it has to outlive this object.
ConductBall::ConductBall(BehaviorFactory* factory) : Behavior(factory) {}

ConductBall::~ConductBall() = default;

void ConductBall::behave(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const korvane_lib::math::Pose2D& ball = worldModel.getBall().getPosition();
    FollowLine* followLine = factory->getFollowLine();
    followLine->setLine(ball.psi - worldModel.getSelf().getPosition().psi,
                        korvane_lib::math::Vector2<double>(ball.translation.x, ball.translation.y));
    // Must come after setLine(), since another behaviour may have left its own line in the shared
    // instance, and before the request is read.
    followLine->behave(modeling);
    movementRequest = followLine->getMovementRequest();
}

} // namespace behavior
} // namespace decision_making
