/*
 * Supplies what the concrete behaviours share: the stored movement request, the factory pointer, a
 * walk velocity limiter and two delegating helpers. Both helpers follow the same sequence: set the
 * target on the factory's instance, run its behave(), then take over its request. They need a
 * factory, which the default constructor leaves null.
 */
#include "decision_making/behavior/Behavior.h"

#include <cmath>

#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "korvane_lib/math/MathUtils.h"
#include "representations/NavigationParams.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Vector3;

Behavior::Behavior() : movementRequest(), factory(nullptr) {}

Behavior::Behavior(BehaviorFactory* factory) : movementRequest(), factory(factory) {}

Behavior::~Behavior() = default;

void Behavior::behave(modeling::Modeling& /*modeling*/) {}

std::shared_ptr<control::MovementRequest> Behavior::getMovementRequest() { return movementRequest; }

// The first component over its threshold wins, tested in the order turn, backward, forward,
// sideways. A velocity with no component over its threshold comes back unchanged.
Vector3<double> Behavior::saturateWalkVelocity(Vector3<double> v) {
    const representations::NavigationParams* limits =
        representations::NavigationParams::getNavigationParams(control::walking::NORMAL_PARAMS);
    const double forward = limits->max_v_forward;
    const double backward = limits->max_v_backward;
    const double sideways = limits->max_vy;
    const double turn = limits->max_vpsi;

    // v.x forward, v.y sideways, v.z turn rate.
    if (std::fabs(v.z) > turn * limits->low_vpsi_factor) {
        v.x = MathUtils::saturate(v.x, -backward / 10.0, forward / 10.0);
        v.y = MathUtils::saturate(v.y, -sideways / 10.0, sideways / 10.0);
        v.z = MathUtils::saturate(v.z, -turn, turn);
    } else if (v.x < -backward * limits->low_v_backward_factor) {
        v.x = MathUtils::saturate(v.x, -backward, forward);
        v.y = MathUtils::saturate(v.y, -sideways / 10.0, sideways / 10.0);
        v.z = MathUtils::saturate(v.z, -turn / 10.0, turn / 10.0);
    } else if (v.x > forward * limits->low_v_forward_factor) {
        // With a forward limit of 0.8, a wish of 1.0 becomes 0.8. Turn is held to a thirtieth
        // here, tighter than the tenth allowed when walking backward or sideways.
        v.x = MathUtils::saturate(v.x, -backward, forward);
        v.y = MathUtils::saturate(v.y, -sideways / 10.0, sideways / 10.0);
        v.z = MathUtils::saturate(v.z, -turn / 30.0, turn / 30.0);
    } else if (std::fabs(v.y) > sideways * limits->low_vy_factor) {
        v.x = MathUtils::saturate(v.x, -backward / 10.0, forward / 10.0);
        v.y = MathUtils::saturate(v.y, -sideways, sideways);
        v.z = MathUtils::saturate(v.z, -turn / 10.0, turn / 10.0);
    }
    return v;
}

// Overwrites any request already stored, also with an empty one if the navigation asked for
// nothing.
void Behavior::goToPosition(modeling::Modeling& modeling, const korvane_lib::math::Pose2D& target) {
    NavigateToPosition* navigate = factory->getNavigatePosition();
    navigate->setTarget(target);
    navigate->behave(modeling);
    movementRequest = navigate->getMovementRequest();
}

void Behavior::kickToward(modeling::Modeling& modeling, korvane_lib::math::Vector2<double> target) {
    KickBehavior* kick = factory->getKickBehavior();
    // Set before behave() so that this cycle's approach already uses the new target.
    kick->setTarget(target);
    kick->behave(modeling);
    movementRequest = kick->getMovementRequest();
}

} // namespace behavior
} // namespace decision_making
