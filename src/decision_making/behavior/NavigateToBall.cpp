#include "decision_making/behavior/NavigateToBall.h"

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
    NavigateToPosition* navigateToPosition = factory->getNavigatePosition();
    navigateToPosition->setTarget(korvane_lib::math::Pose2D(0.0, ball.translation.x, ball.translation.y));
    navigateToPosition->behave(modeling);
    movementRequest = navigateToPosition->getMovementRequest();
}

} // namespace behavior
} // namespace decision_making
