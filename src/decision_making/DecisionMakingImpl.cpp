#include "decision_making/DecisionMakingImpl.h"

namespace decision_making {

void DecisionMakingImpl::decide(modeling::Modeling& /*modeling*/) {}

std::shared_ptr<std::string> DecisionMakingImpl::getSayMessage() {
    return sayMessage;
}

std::shared_ptr<control::LookRequest> DecisionMakingImpl::getLookRequest() {
    return lookRequest;
}

std::shared_ptr<control::MovementRequest> DecisionMakingImpl::getMovementRequest() {
    return movementRequest;
}

std::shared_ptr<korvane_lib::math::Pose2D> DecisionMakingImpl::getBeamRequest() {
    return beamRequest;
}

} // namespace decision_making
