#ifndef DECISION_MAKING_ROLE_ROLE_H
#define DECISION_MAKING_ROLE_ROLE_H

#include <memory>
#include <string>

#include "control/LookRequest.h"
#include "control/MovementRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "korvane_lib/math/Pose2D.h"

namespace modeling {
class Modeling;
}

namespace decision_making {
namespace role {

/**
 * What the agent does as a whole. Each cycle a role picks behaviours of its
 * own factory by the play mode and a few tests, runs them and copies their
 * results into its four requests (movement, look, say, beam), which the
 * decision maker reads after execute(). A request no behaviour set stays
 * empty for the cycle.
 */
class Role {
public:
    Role();
    virtual ~Role();

    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    /** One cycle: reset, then movement, head and team message. */
    virtual void execute(modeling::Modeling& modeling);
    /** Empties the four requests. */
    virtual void reset();

    virtual std::shared_ptr<std::string> getSayMessage();
    virtual std::shared_ptr<control::LookRequest> getLookRequest();
    virtual std::shared_ptr<control::MovementRequest> getMovementRequest();
    virtual std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest();

    virtual void behaveMovement(modeling::Modeling& modeling) = 0;
    /**
     * Aims the head at the ball while it is known; otherwise scans for it and
     * turns on the spot to the left, whatever the movement chosen.
     */
    virtual void behaveSee(modeling::Modeling& modeling);
    /** The team message, in the agent's speaking cycle only. */
    virtual void behaveSay(modeling::Modeling& modeling);

    /** The share of the maximum turn rate used to look for a lost ball. */
    static constexpr double SEARCH_TURN_FACTOR = 0.25;

protected:
    std::shared_ptr<std::string> sayMessage;
    std::shared_ptr<control::LookRequest> lookRequest;
    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<korvane_lib::math::Pose2D> beamRequest;
    behavior::BehaviorFactory behaviorFactory;
};

} // namespace role
} // namespace decision_making

#endif
