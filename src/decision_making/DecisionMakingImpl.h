#ifndef DECISION_MAKING_DECISIONMAKINGIMPL_H
#define DECISION_MAKING_DECISIONMAKINGIMPL_H

#include <memory>
#include <string>

#include "decision_making/DecisionMaking.h"
#include "decision_making/RoleStrategy.h"
#include "decision_making/positioning/role_assignment/MarkingSystem.h"

namespace modeling {
class Modeling;
}

namespace decision_making {

/**
 * Chooses what the agent does each cycle: stands up when it lies on the
 * ground; otherwise assigns the team's roles when all ten team-mates are
 * known, runs the agent's role and keeps its four requests for motion
 * control and the action stage.
 *
 * Construction reads the formation files (for the marking system) and throws
 * when one is missing or broken. Copies share the role strategy and the
 * requests.
 */
class DecisionMakingImpl : public DecisionMaking {
public:
    static constexpr int TEAMMATES = 10;

    DecisionMakingImpl();

    /**
     * Reads the files that decision making's behaviours use (the formations
     * and the head-control table) and keeps them for the process, so that no
     * game cycle reads a file; the agent calls it at start-up, before it
     * connects. Throws what reading a file throws.
     */
    static void readFiles();
    explicit DecisionMakingImpl(std::shared_ptr<RoleStrategy> roleStrategy);
    DecisionMakingImpl(const DecisionMakingImpl&) = default;
    DecisionMakingImpl& operator=(const DecisionMakingImpl&) = default;
    ~DecisionMakingImpl() override = default;

    // Run once per cycle after modeling and before motion control.
    void decide(modeling::Modeling& modeling);
    /** True when the agent lies on the ground; it then asks for the matching stand-up motion. */
    bool decideFall(modeling::Modeling& modeling);

    std::shared_ptr<std::string> getSayMessage() override;
    std::shared_ptr<control::LookRequest> getLookRequest() override;
    std::shared_ptr<control::MovementRequest> getMovementRequest() override;
    std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest() override;

private:
    positioning::role_assignment::MarkingSystem markingSystem;
    std::shared_ptr<RoleStrategy> roleStrategy;
    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<korvane_lib::math::Pose2D> beamRequest;
    std::shared_ptr<control::LookRequest> lookRequest;
    std::shared_ptr<std::string> sayMessage;
};

} // namespace decision_making

#endif
