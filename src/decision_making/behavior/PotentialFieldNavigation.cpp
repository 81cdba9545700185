#include "decision_making/behavior/PotentialFieldNavigation.h"

#include <cmath>

#include "control/WalkRequest.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/OtherPlayer.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

// True when p stands to the left of the line of travel direction seen from origin.
bool isLeftOf(const Vector2<double>& direction, const Vector2<double>& origin, const Vector2<double>& p) {
    const Vector2<double> d = p - origin;
    return direction.x * d.y - direction.y * d.x > 0.0;
}

} // namespace

PotentialFieldNavigation::PotentialFieldNavigation(BehaviorFactory* factory)
    : PotentialFieldNavigation(factory, potential_field_navigation::PotentialFieldParameters()) {}

PotentialFieldNavigation::PotentialFieldNavigation(
    BehaviorFactory* factory, const potential_field_navigation::PotentialFieldParameters& parameters)
    : Behavior(factory), navigationHelper(), fieldDirection(0.0, 0.0), target(0.0, 0.0), potentialField(parameters) {}

PotentialFieldNavigation::~PotentialFieldNavigation() = default;

void PotentialFieldNavigation::setTarget(Vector2<double> newTarget) { target = newTarget; }

Vector2<double> PotentialFieldNavigation::calculateFieldDirection(Vector2<double> point,
                                                                  modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    potentialField.clear();
    const Vector2<double> toTarget = target - point;
    potentialField.addTarget(target);

    for (representations::OtherPlayer* opponent : worldModel.getOpponents()) {
        if (opponent == nullptr) {
            continue;
        }
        const Vector2<double> o = opponent->getPosition().translation;
        if ((o - point).length() <= OPPONENT_INFLUENCE_RADIUS) {
            potentialField.addOpponent(o, isLeftOf(toTarget, point, o));
        }
    }
    for (representations::OtherPlayer* teammate : worldModel.getTeammates()) {
        if (teammate == nullptr) {
            continue;
        }
        const Vector2<double> m = teammate->getPosition().translation;
        if ((m - point).length() <= TEAMMATE_INFLUENCE_RADIUS) {
            potentialField.addTeammate(m, isLeftOf(toTarget, point, m));
        }
    }
    fieldDirection = potentialField.calculateFieldDirection(point);
    return fieldDirection;
}

void PotentialFieldNavigation::behave(modeling::Modeling& modeling) {
    const Pose2D self = modeling.getWorldModel().getSelf().getPosition();
    const Vector2<double> f = calculateFieldDirection(self.translation, modeling);

    const double direction = std::atan2(f.y, f.x);
    double turnRate = navigationHelper.controlAngle(direction, self.psi);
    const double walkTurnRate = control::walking::OmnidirectionalWalkZMPParams::normalParams.maxTurnRate;
    if (walkTurnRate > 0.0) {
        // The agent turns while it walks forward and steps nothing sideways
        // (the walk's common limit counts a sideways step at its lower limit,
        // and stepping toward a target off the heading left little for turning
        // and walking: the agent turned on the spot or in a wide arc). Its
        // forward speed falls with the square root of the cosine of the
        // heading error: the walk executes about half the turn it is asked
        // for, and with the cosine itself a robot starting 1 rad off its way
        // crept along for its first two seconds. Toward a direction roughly
        // ahead the turn rate is held to a share of what the walk turns, which
        // leaves room for most of the forward speed.
        const double error = korvane_lib::math::MathUtils::normalizeAngle(direction - self.psi);
        const double limit =
            std::fabs(error) < WALKING_TURN_RANGE ? WALKING_TURN_SHARE * walkTurnRate : walkTurnRate;
        turnRate = korvane_lib::math::MathUtils::saturate(turnRate, -limit, limit);
        Pose2D velocity = navigationHelper.saturateWalkVelocity(Pose2D(turnRate, f.length(), 0.0));
        velocity.translation.x *= std::sqrt(std::fmax(std::cos(error), 0.0));
        movementRequest = std::make_shared<control::WalkRequest>(velocity);
        return;
    }
    // Without a configured walk set: the field vector, turned into the
    // agent's frame, is the requested translation; the limit law sets the
    // speed.
    const float s = std::sin(static_cast<float>(-self.psi));
    const float c = std::cos(static_cast<float>(-self.psi));
    const Pose2D velocity(turnRate, f.x * c - f.y * s, f.x * s + f.y * c);
    movementRequest = std::make_shared<control::WalkRequest>(navigationHelper.saturateWalkVelocity(velocity));
}

} // namespace behavior
} // namespace decision_making
