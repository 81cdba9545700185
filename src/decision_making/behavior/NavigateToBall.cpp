#include "decision_making/behavior/NavigateToBall.h"

#include <cmath>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

NavigateToBall::NavigateToBall(BehaviorFactory* factory) : Behavior(factory) {}

NavigateToBall::NavigateToBall(const potential_field_navigation::PotentialFieldParameters& /*parameters*/)
    : Behavior() {}

NavigateToBall::~NavigateToBall() = default;

void NavigateToBall::behave(modeling::Modeling& modeling) {
    if (factory == nullptr) {
        movementRequest.reset();
        return;
    }
    const korvane_lib::math::Pose2D& ball = modeling.getWorldModel().getBall().getPosition();
    const korvane_lib::math::Pose2D& self = modeling.getWorldModel().getSelf().getPosition();
    // The agent faces the ball as it walks to it: near the ball it steps
    // forward, as it walks to a far one.
    const korvane_lib::math::Vector2<double> toBall = ball.translation - self.translation;
    const double heading = toBall.length() > 0.0 ? std::atan2(toBall.y, toBall.x) : self.psi;
    NavigateToPosition* navigateToPosition = factory->getNavigatePosition();
    navigateToPosition->setTarget(korvane_lib::math::Pose2D(heading, ball.translation.x, ball.translation.y));
    navigateToPosition->behave(modeling);
    movementRequest = navigateToPosition->getMovementRequest();
}

} // namespace behavior
} // namespace decision_making
