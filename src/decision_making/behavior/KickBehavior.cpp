#include "decision_making/behavior/KickBehavior.h"

#include <cmath>
#include <string>

#include "control/WalkRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/CircleBall.h"
#include "decision_making/behavior/NavigateToBall.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "korvane_lib/math/MathUtils.h"
#include "korvane_lib/math/RotationMatrix.h"
#include "korvane_lib/math/Vector3.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "utils/roboviz/Roboviz.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using korvane_lib::math::Vector3;

namespace {

const std::string DRAWING_SET = "animated.line";
// Angle (rad) between agent and kick position, seen from the ball, up to which the agent is on the right side.
constexpr double SIDE_TOLERANCE = 0.05;
constexpr double ALIGNMENT_LIMIT = 30.0;
constexpr double RADIAL_TOLERANCE = 0.4;

// Colours are given on the 0..255 scale; the drawing takes shares of 1.
void drawLine(utils::roboviz::Roboviz& roboviz, const Vector2<double>& a, double za, const Vector2<double>& b,
              double zb, float r, float g, float bl) {
    roboviz.drawLine(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(za), static_cast<float>(b.x),
                     static_cast<float>(b.y), static_cast<float>(zb), 1.0f, r / 255.0f, g / 255.0f, bl / 255.0f,
                     &DRAWING_SET);
}

} // namespace

KickBehavior::KickBehavior() : KickBehavior(nullptr) {}

KickBehavior::KickBehavior(BehaviorFactory* factory)
    : Behavior(factory), kickManager(), kickParameters(), target(0.0, 0.0), state(WRONG_SIDE), kickHeading(0.0),
      kickPosition(0.0, 0.0), circlingDirection(0.0), strikeError(0.0, 0.0), headingError(0.0),
      inFinalApproach(false), finalApproachCycles(0), approachIntegral(0.0, 0.0), kick() {}

KickBehavior::~KickBehavior() = default;

void KickBehavior::setTarget(Vector2<double> newTarget) { target = newTarget; }

double KickBehavior::getKickCostValue(modeling::Modeling& /*modeling*/) { return 0.0; }

void KickBehavior::setKick(modeling::Modeling& modeling) {
    const Vector2<double> ball = modeling.getWorldModel().getBall().getPosition().translation;
    kick = kickManager.getKick((target - ball).length(), 0.0);
    kickParameters = kick->getKickParameters();
    if (factory != nullptr) {
        // A fresh circling behaviour sized for this kick: it circles a little
        // inside the kick position.
        *factory->getCircleBall() =
            CircleBall(factory, CIRCLE_BALL_RATIO * kickParameters.getRelativeSelfPosition().length(),
                       ALIGNMENT_LIMIT, RADIAL_TOLERANCE);
    }
}

void KickBehavior::findState(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> b = worldModel.getBall().getPosition().translation;
    const Pose2D self = worldModel.getSelf().getPosition();
    const Vector2<double>& s = self.translation;
    const Vector2<double>& rel = kickParameters.getRelativeSelfPosition();
    const double orientation = kickParameters.getSelfOrientation();

    const double alpha = std::atan2(target.y - b.y, target.x - b.x);
    circlingDirection = std::atan2(rel.y, rel.x) - M_PI + alpha;

    korvane_lib::math::RotationMatrix rotation;
    rotation.rotateZ(alpha);
    const Vector3<double> turned = rotation * Vector3<double>(rel.x, rel.y, 0.0);
    kickPosition = b + Vector2<double>(turned.x, turned.y);
    kickHeading = alpha + orientation;

    {
        utils::roboviz::Roboviz roboviz;
        drawLine(roboviz, target, 0.0, target, 0.5, 200, 200, 100);
        const double lineAngle = std::atan2(rel.y, rel.x) + alpha;
        drawLine(roboviz, b, 0.0, b + Vector2<double>(std::cos(lineAngle), std::sin(lineAngle)), 0.0, 200, 0, 200);
        drawLine(roboviz, b, 0.0, target, 0.0, 200, 200, 100);
        drawLine(roboviz, b + rel, 0.0, b + rel, 0.5, 200, 100, 100);
        drawLine(roboviz, kickPosition, 0.0, kickPosition, 0.5, 200, 0, 100);
    }

    const double error = (kickPosition - s).length();
    if (error > LONG_DISTANCE_OFFSET) {
        state = FAR;
        restartFinalApproach();
        return;
    }
    // Circling starts only from outside the approach: the fine approach and a
    // kick asked for keep to the kick pose.
    if (state != FINE_APPROACH && state != KICK) {
        const Vector2<double> toSelf = (s - b).normalized();
        const Vector2<double> toKickPosition = (kickPosition - b).normalized();
        // Clamped: rounding may push the dot product of unit vectors past 1.
        const double dot = MathUtils::saturate(toSelf.x * toKickPosition.x + toSelf.y * toKickPosition.y, -1.0, 1.0);
        if (std::acos(dot) > SIDE_TOLERANCE) {
            state = WRONG_SIDE;
            restartFinalApproach();
            return;
        }
    }
    // Where the ball lies seen from the agent, against where it lies when the
    // agent stands in the kick pose: only there does the kicking foot meet it.
    const double c = std::cos(self.psi);
    const double sn = std::sin(self.psi);
    const Vector2<double> toBall = b - s;
    const Vector2<double> ballSeen(toBall.x * c + toBall.y * sn, toBall.y * c - toBall.x * sn);
    const double co = std::cos(orientation);
    const double so = std::sin(orientation);
    const Vector2<double> strike(-(rel.x * co + rel.y * so), -(rel.y * co - rel.x * so));
    strikeError = ballSeen - strike;
    headingError = MathUtils::normalizeAngle(kickHeading - self.psi);
    inFinalApproach = error <= FINAL_APPROACH_DISTANCE;
    if (inFinalApproach) {
        ++finalApproachCycles;
    } else {
        // Back on the way to the kick pose: a later final approach starts
        // patient, with no sums left from this one.
        restartFinalApproach();
    }
    const bool patient = finalApproachCycles <= FINAL_APPROACH_PATIENCE && state != KICK;
    const double forwardTolerance = patient ? STRIKE_TOLERANCE_FORWARD : WIDE_TOLERANCE_FORWARD;
    const double sidewaysTolerance = patient ? STRIKE_TOLERANCE_SIDEWAYS : WIDE_TOLERANCE_SIDEWAYS;
    const bool ballAtFoot =
        std::fabs(strikeError.x) <= forwardTolerance && std::fabs(strikeError.y) <= sidewaysTolerance;
    const bool headingFine = std::fabs(headingError) <= KICK_HEADING_TOLERANCE;
    state = ballAtFoot && headingFine ? KICK : FINE_APPROACH;
    if (state == KICK) {
        restartFinalApproach();
    }
}

void KickBehavior::restartFinalApproach() {
    finalApproachCycles = 0;
    approachIntegral = Vector2<double>(0.0, 0.0);
}

namespace {

constexpr double CYCLE_TIME = 0.02;

// Proportional to what is left to go plus its sum, but at least the smallest
// speed asked for (none once within the dead band, where the sum is kept),
// at most the cap. Where the smallest speed holds, the sum starts from it, so
// the request grows from there; it starts again when the error changes sign.
double finalComponent(double error, double deadBand, double minimum, double& integral) {
    if (std::fabs(error) <= deadBand) {
        return 0.0;
    }
    if (error * integral < 0.0) {
        integral = 0.0;
    }
    const double proportional = KickBehavior::FINAL_APPROACH_GAIN * error;
    if (std::fabs(proportional + integral) < minimum) {
        integral = std::copysign(minimum, error) - proportional;
    }
    integral += KickBehavior::FINAL_APPROACH_INTEGRAL_GAIN * error * CYCLE_TIME;
    integral = MathUtils::saturate(integral, -KickBehavior::FINAL_MAX_INTEGRAL, KickBehavior::FINAL_MAX_INTEGRAL);
    const double v = proportional + integral;
    return std::copysign(MathUtils::saturate(std::fabs(v), minimum, KickBehavior::FINAL_MAX_SPEED), error);
}

} // namespace

Pose2D KickBehavior::finalApproachVelocity() {
    // The ball is to move by minus its error in the agent's frame, so the
    // agent steps by the error itself. Inside half the window it stands: the
    // last steps of the walk still carry it a little.
    const double vx = finalComponent(strikeError.x, 0.5 * STRIKE_TOLERANCE_FORWARD, FINAL_MIN_FORWARD,
                                     approachIntegral.x);
    const double vy = finalComponent(strikeError.y, 0.5 * STRIKE_TOLERANCE_SIDEWAYS, FINAL_MIN_SIDEWAYS,
                                     approachIntegral.y);
    return Pose2D(MathUtils::saturate(FINAL_TURN_GAIN * headingError, -FINAL_MAX_TURN, FINAL_MAX_TURN), vx, vy);
}

void KickBehavior::doKick(modeling::Modeling& modeling) {
    kick->behave(modeling);
    movementRequest = kick->getMovementRequest();
}

void KickBehavior::behave(modeling::Modeling& modeling) {
    setKick(modeling);
    findState(modeling);
    if (factory == nullptr && state != KICK) {
        // Built on its own there are no walking behaviours to approach with.
        movementRequest.reset();
        return;
    }
    switch (state) {
    case FAR: {
        NavigateToBall* navigateToBall = factory->getNavigateToBall();
        navigateToBall->behave(modeling);
        movementRequest = navigateToBall->getMovementRequest();
        break;
    }
    case WRONG_SIDE: {
        CircleBall* circleBall = factory->getCircleBall();
        circleBall->setDribbleDirection(circlingDirection);
        circleBall->behave(modeling);
        movementRequest = circleBall->getMovementRequest();
        break;
    }
    case FINE_APPROACH: {
        if (inFinalApproach) {
            movementRequest = std::make_shared<control::WalkRequest>(finalApproachVelocity());
            break;
        }
        NavigateToPosition* navigateToPosition = factory->getNavigatePosition();
        const Vector2<double> lead(APPROACH_LEAD * std::cos(kickHeading), APPROACH_LEAD * std::sin(kickHeading));
        navigateToPosition->setTarget(Pose2D(kickHeading, kickPosition + lead));
        navigateToPosition->behave(modeling);
        movementRequest = navigateToPosition->getMovementRequest();
        break;
    }
    default:
        doKick(modeling);
        break;
    }
}

} // namespace behavior
} // namespace decision_making
