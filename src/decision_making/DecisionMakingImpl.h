#ifndef DECISION_MAKING_DECISIONMAKINGIMPL_H
#define DECISION_MAKING_DECISIONMAKINGIMPL_H

#include <memory>
#include <string>

#include "decision_making/DecisionMaking.h"

namespace modeling {
class Modeling;
}

namespace decision_making {

// Chooses what the agent does each cycle. This version makes no requests:
// every getter returns an empty pointer, so motion control holds the joints
// and the action stage writes only joint commands.
class DecisionMakingImpl : public DecisionMaking {
public:
    DecisionMakingImpl() = default;
    DecisionMakingImpl(const DecisionMakingImpl&) = default;
    DecisionMakingImpl& operator=(const DecisionMakingImpl&) = default;
    ~DecisionMakingImpl() override = default;

    // Run once per cycle after modeling and before motion control.
    void decide(modeling::Modeling& modeling);

    std::shared_ptr<std::string> getSayMessage() override;
    std::shared_ptr<control::LookRequest> getLookRequest() override;
    std::shared_ptr<control::MovementRequest> getMovementRequest() override;
    std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest() override;

private:
    std::shared_ptr<std::string> sayMessage;
    std::shared_ptr<control::LookRequest> lookRequest;
    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<korvane_lib::math::Pose2D> beamRequest;
};

} // namespace decision_making

#endif
