#ifndef DECISION_MAKING_BEHAVIOR_BEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_BEHAVIOR_H

#include <memory>

#include "control/MovementRequest.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector2.h"
#include "korvane_lib/math/Vector3.h"

namespace modeling {
class Modeling;
}

namespace decision_making {
namespace behavior {

class BehaviorFactory;

/**
 * Base of every behaviour: a small object whose behave() reads the models once
 * per cycle and leaves its result in a movement request that the caller copies
 * out right afterwards. A behaviour that needs another one asks its owning
 * factory for that instance, so each behaviour exists once per role and keeps
 * its state from cycle to cycle.
 */
class Behavior {
public:
    Behavior();
    explicit Behavior(BehaviorFactory* factory);
    virtual ~Behavior();

    /** The per-cycle work; the base does nothing. */
    virtual void behave(modeling::Modeling& modeling);

    /** What the last behave() asked for; empty when it asked for no movement. */
    virtual std::shared_ptr<control::MovementRequest> getMovementRequest();

    /**
     * Limits a walk velocity given as (forward, sideways, turn) by the normal
     * walking-speed limits: the dominant component keeps its full range and the
     * others are cut to a small fraction of theirs.
     */
    korvane_lib::math::Vector3<double> saturateWalkVelocity(korvane_lib::math::Vector3<double> v);

protected:
    /** Walks to a field pose with the factory's pose navigation and takes over its request. */
    void goToPosition(modeling::Modeling& modeling, const korvane_lib::math::Pose2D& target);
    /** Approaches the ball and kicks it toward a field point with the factory's kick behaviour. */
    void kickToward(modeling::Modeling& modeling, korvane_lib::math::Vector2<double> target);

    std::shared_ptr<control::MovementRequest> movementRequest;
    /** Owning factory; not owned here, null for a behaviour built on its own. */
    BehaviorFactory* factory;
};

} // namespace behavior
} // namespace decision_making

#endif
