#include "decision_making/behavior/NavigateToPosition.h"

#include <cmath>

#include "control/WalkRequest.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/NavigationParams.h"
#include "decision_making/behavior/PotentialFieldNavigation.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {
// Once near, the agent stays near until it is this many thresholds away.
constexpr double NEAR_HYSTERESIS = 1.5;
} // namespace

NavigateToPosition::NavigateToPosition() : NavigateToPosition(nullptr) {}

NavigateToPosition::NavigateToPosition(BehaviorFactory* factory)
    : Behavior(factory), closeDistanceThreshold(0.0), lowVforwardFactor(0.0), lowVpsiFactor(0.0),
      lowVbackwardFactor(0.0), lowVyFactor(0.0), velocityGain(0.0), near(false), target(0.0, 0.0, 0.0),
      maxVforward(0.0), maxVbackward(0.0), maxVy(0.0), maxVpsi(0.0), precise(false), preciseSpeedLimit(0.0),
      navigationHelper(), stepping(false) {
    NavigateToPosition::configureUsingDefaultParams();
    NavigateToPosition::configurePreciseModeParams();
}

NavigateToPosition::~NavigateToPosition() = default;

void NavigateToPosition::configureUsingDefaultParams() {
    const NavigationParams params = NavigationParams::getDefaultNavigationParams();
    closeDistanceThreshold = params.getCloseDistanceThreshold();
    lowVforwardFactor = params.getLowVforwardFactor();
    lowVpsiFactor = params.getLowVpsiFactor();
    lowVbackwardFactor = params.getLowVbackwardFactor();
    lowVyFactor = params.getLowVyFactor();
    velocityGain = params.getVelocityGain();
    maxVforward = params.getMaxVforward();
    maxVbackward = params.getMaxVbackward();
    maxVy = params.getMaxVy();
    maxVpsi = params.getMaxVpsi();
}

void NavigateToPosition::configurePreciseModeParams() { preciseSpeedLimit = 0.2; }

void NavigateToPosition::setTarget(Pose2D newTarget) { target = newTarget; }

void NavigateToPosition::setPreciseMode(bool /*precise*/) {
    // Precise walking holds for the next step only, whatever the argument.
    precise = true;
}

void NavigateToPosition::behave(modeling::Modeling& modeling) {
    const Pose2D self = modeling.getWorldModel().getSelf().getPosition();
    const Vector2<double> offset = target.translation - self.translation;
    const double distance = offset.length();

    near = distance < closeDistanceThreshold || (near && distance < NEAR_HYSTERESIS * closeDistanceThreshold);
    stepping = !near &&
               (distance < STEPPING_DISTANCE || (stepping && distance < STEPPING_HYSTERESIS * STEPPING_DISTANCE));
    // Without a factory there is no potential field to hand far targets to.
    if (near || factory == nullptr) {
        // The heading error is wrapped, so the agent turns the short way
        // (from -3 rad to +3 rad is about -0.28 rad, not +6 rad).
        const double turnRate = velocityGain * MathUtils::normalizeAngle(target.psi - self.psi);
        const float s = std::sin(static_cast<float>(-self.psi));
        const float c = std::cos(static_cast<float>(-self.psi));
        Pose2D velocity(turnRate, velocityGain * (offset.x * c - offset.y * s),
                        velocityGain * (offset.x * s + offset.y * c));
        velocity = navigationHelper.saturateWalkVelocity(velocity);
        if (precise) {
            const double speed = velocity.translation.length();
            if (speed > preciseSpeedLimit) {
                velocity.translation *= preciseSpeedLimit / speed;
            }
            movementRequest = std::make_shared<control::WalkRequest>(velocity, control::PRECISE);
        } else {
            movementRequest = std::make_shared<control::WalkRequest>(velocity);
        }
    } else if (stepping) {
        // The way is the potential field's, so players near the agent push it
        // aside as they do far from the target.
        PotentialFieldNavigation* potentialFieldNavigation = factory->getPotentialFieldNavigationBehavior();
        potentialFieldNavigation->setTarget(target.translation);
        const Vector2<double> f = potentialFieldNavigation->calculateFieldDirection(self.translation, modeling);
        movementRequest = std::make_shared<control::WalkRequest>(steppingVelocity(self, f));
    } else {
        PotentialFieldNavigation* potentialFieldNavigation = factory->getPotentialFieldNavigationBehavior();
        potentialFieldNavigation->setTarget(target.translation);
        potentialFieldNavigation->behave(modeling);
        movementRequest = potentialFieldNavigation->getMovementRequest();
    }
    precise = false;
}

Pose2D NavigateToPosition::steppingVelocity(const Pose2D& self, const Vector2<double>& way) const {
    // The heading to hold: the target's, turned toward the way only as far as
    // needed to keep the way at most a right angle off it, so the agent steps
    // forward, sideways or between, and never backward (the walk's slowest
    // direction).
    const double wayAngle = std::atan2(way.y, way.x);
    const double heading =
        wayAngle + MathUtils::saturate(MathUtils::normalizeAngle(target.psi - wayAngle), -MAX_WAY_OFF_HEADING,
                                       MAX_WAY_OFF_HEADING);
    double turnRate = velocityGain * MathUtils::normalizeAngle(heading - self.psi);
    const double walkTurnRate = control::walking::OmnidirectionalWalkZMPParams::normalParams.maxTurnRate;
    if (walkTurnRate > 0.0) {
        // A share of the walk's turn rate leaves most of its common limit to
        // the step.
        const double limit = PotentialFieldNavigation::WALKING_TURN_SHARE * walkTurnRate;
        turnRate = MathUtils::saturate(turnRate, -limit, limit);
    }
    // The field vector is long (the target's pull alone is 10): the limit law
    // sets the speed.
    const float s = std::sin(static_cast<float>(-self.psi));
    const float c = std::cos(static_cast<float>(-self.psi));
    return navigationHelper.saturateWalkVelocity(Pose2D(turnRate, way.x * c - way.y * s, way.x * s + way.y * c));
}

Pose2D NavigateToPosition::saturateWalkVelocity(Pose2D v) {
    double& x = v.translation.x;
    double& y = v.translation.y;
    if (std::fabs(v.psi) > maxVpsi * lowVpsiFactor) {
        x = MathUtils::saturate(x, -maxVbackward / 10.0, maxVforward / 10.0);
        y = MathUtils::saturate(y, -maxVy / 10.0, maxVy / 10.0);
        v.psi = MathUtils::saturate(v.psi, -maxVpsi, maxVpsi);
    } else if (x < -maxVbackward * lowVbackwardFactor) {
        x = MathUtils::saturate(x, -maxVbackward, maxVforward);
        y = MathUtils::saturate(y, -maxVy / 10.0, maxVy / 10.0);
        v.psi = MathUtils::saturate(v.psi, -maxVpsi / 10.0, maxVpsi / 10.0);
    } else if (x > maxVforward * lowVforwardFactor) {
        x = MathUtils::saturate(x, -maxVbackward, maxVforward);
        y = MathUtils::saturate(y, -maxVy / 10.0, maxVy / 10.0);
        v.psi = MathUtils::saturate(v.psi, -maxVpsi / 30.0, maxVpsi / 30.0);
    } else if (std::fabs(y) > maxVy * lowVyFactor) {
        x = MathUtils::saturate(x, -maxVbackward / 10.0, maxVforward / 10.0);
        y = MathUtils::saturate(y, -maxVy, maxVy);
        v.psi = MathUtils::saturate(v.psi, -maxVpsi / 10.0, maxVpsi / 10.0);
    }
    return v;
}

} // namespace behavior
} // namespace decision_making
