/*
 * Runs the cycle shared by the roles: the derived class chooses the movement, while head and team
 * message are handled here. Results pass from the behaviours into shared pointers, which the
 * getters hand out and which are null where nothing was set.
 */
#include "decision_making/role/Role.h"

#include "control/WalkRequest.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "decision_making/behavior/ActiveVision.h"
#include "decision_making/behavior/FocusBall.h"
#include "decision_making/behavior/Say.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/NavigationParams.h"

namespace decision_making {
namespace role {

Role::Role() : sayMessage(), lookRequest(), movementRequest(), beamRequest(), behaviorFactory() {}

Role::~Role() = default;

// The order matters: reset comes first so that no request survives from the previous cycle, and
// behaveSee follows behaveMovement because it replaces the movement when the ball is lost.
void Role::execute(modeling::Modeling& modeling) {
    reset();
    behaveMovement(modeling);
    behaveSee(modeling);
    behaveSay(modeling);
}

// This drops the role's own references; a caller still holding an earlier request keeps it alive.
void Role::reset() {
    sayMessage.reset();
    lookRequest.reset();
    movementRequest.reset();
    beamRequest.reset();
}

std::shared_ptr<std::string> Role::getSayMessage() {
    return sayMessage;
}

std::shared_ptr<control::LookRequest> Role::getLookRequest() {
    return lookRequest;
}

std::shared_ptr<control::MovementRequest> Role::getMovementRequest() {
    return movementRequest;
}

std::shared_ptr<korvane_lib::math::Pose2D> Role::getBeamRequest() {
    return beamRequest;
}

void Role::behaveSee(modeling::Modeling& modeling) {
    if (modeling.getWorldModel().getBall().isRelevant()) {
        behavior::ActiveVision* activeVision = behaviorFactory.getActiveVision();
        activeVision->behave(modeling);
        lookRequest = activeVision->getLookRequest();
        return;
    }
    behavior::FocusBall* focusBall = behaviorFactory.getFocusBall();
    focusBall->behave(modeling);
    lookRequest = focusBall->getLookRequest();
    const representations::NavigationParams* limits =
        representations::NavigationParams::getNavigationParams(control::walking::NORMAL_PARAMS);
    // Pose2D takes the turn first, then x and y, so this is a pure rotation at a quarter of the
    // maximum rate.
    movementRequest = std::make_shared<control::WalkRequest>(
        korvane_lib::math::Pose2D(SEARCH_TURN_FACTOR * limits->max_vpsi, 0.0, 0.0));
}

void Role::behaveSay(modeling::Modeling& modeling) {
    behavior::Say* say = behaviorFactory.getSay();
    say->behave(modeling);
    sayMessage = say->getSayMessage();
}

} // namespace role
} // namespace decision_making
