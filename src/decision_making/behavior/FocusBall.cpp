/*
 * Chooses in each cycle between sweeping the head and aiming it at the ball, and leaves the result
 * as a look request to be fetched after behave. isBetterScan decides from the ball's age and
 * distance, then turnHead or focusOnTheBall works out the angles and passes them to setLook. The
 * mode of the previous cycle is remembered so that a sweep following a stare begins at the start
 * of its pattern.
 */
#include "decision_making/behavior/FocusBall.h"

#include <cmath>

#include "decision_making/behavior/ActiveVision.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/AgentPerception.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;

const double FocusBall::PAN_AMPLITUDE = M_PI / 3.0;
const double FocusBall::TILT_AMPLITUDE = M_PI / 6.0;

namespace {
// A ball unseen for longer than this (s) is searched for.
constexpr double BALL_LOST_AGE = 1.0;
// A ball farther than this (m) is scanned for rather than stared at.
constexpr double NEAR_BALL_DISTANCE = 1.5;
// Period (s) of the look-around window.
constexpr double LOOK_AROUND_PERIOD = 10.0;

double globalTime(modeling::Modeling& modeling) {
    const perception::AgentPerception* perception = modeling.getAgentModel().getAgentPerception();
    return perception != nullptr ? perception->getGlobalTime() : 0.0;
}
} // namespace

FocusBall::FocusBall() : FocusBall(nullptr) {}

FocusBall::FocusBall(BehaviorFactory* factory)
    : Behavior(factory), firstCycle(true), mode(SWEEPING), lookRequest(), sweepStartTime(0.0),
      lookAroundStartTime(0.0) {}

FocusBall::~FocusBall() = default;

std::shared_ptr<control::LookRequest> FocusBall::getLookRequest() { return lookRequest; }

void FocusBall::setLook(double pan, double tilt) {
    // Whatever the pattern or the ball's place asks for, the head stays within the neck's range.
    lookRequest = std::make_shared<control::LookRequest>(
        MathUtils::saturate(pan, -ActiveVision::PAN_LIMIT, ActiveVision::PAN_LIMIT),
        MathUtils::saturate(tilt, ActiveVision::TILT_MIN_LIMIT, ActiveVision::TILT_MAX_LIMIT));
}

// Over 2 s the pan swings from 60 to -60 degrees and back while the tilt goes through two full
// swings of 30 degrees up and down. Before clamping, x = 0 gives (60, 0), x = 0.25 about (42, 30)
// and x = 1 gives (-60, 0).
void FocusBall::turnHead(modeling::Modeling& /*modeling*/, double x) {
    setLook(PAN_AMPLITUDE * std::cos(M_PI * x), TILT_AMPLITUDE * std::sin(2.0 * M_PI * x));
}

void FocusBall::focusOnTheBall(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Pose2D self = worldModel.getSelf().getPosition();
    const Pose2D& ball = worldModel.getBall().getPosition();
    const double dx = ball.translation.x - self.translation.x;
    const double dy = ball.translation.y - self.translation.y;
    // The bearing is in the field frame, so the heading is subtracted; normalising stops a ball
    // just across the 180 degree seam from asking for almost a full turn.
    const double pan = MathUtils::normalizeAngle(std::atan2(dy, dx) - self.psi);
    const double height = modeling.getAgentModel().getFromCameraToRootTransform().translation.z;
    // The ball is taken to lie on the ground. A height of 0.5 at distance 0.5 gives -45 degrees,
    // and fabs keeps the angle downward whichever sign the transform has.
    const double tilt = std::atan2(-std::fabs(height), std::sqrt(dx * dx + dy * dy));
    setLook(pan, tilt);
}

bool FocusBall::isBetterScan(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const double t = globalTime(modeling);
    if (worldModel.getBall().getAge(t) > BALL_LOST_AGE) {
        return true;
    }
    const double distance =
        (worldModel.getBall().getPosition().translation - worldModel.getSelf().getPosition().translation).length();
    return distance > NEAR_BALL_DISTANCE;
}

void FocusBall::behave(modeling::Modeling& modeling) {
    lookRequest.reset();
    const double t = globalTime(modeling);
    if (firstCycle) {
        sweepStartTime = t;
        lookAroundStartTime = t;
        firstCycle = false;
    }
    if (isBetterScan(modeling)) {
        if (mode == AIMED_AT_BALL) {
            sweepStartTime = t;
        }
        mode = SWEEPING;
        turnHead(modeling, t - sweepStartTime);
        if (t - lookAroundStartTime > LOOK_AROUND_PERIOD) {
            lookAroundStartTime = t;
        }
        // The pan pattern repeats after exactly SCAN_TIME, so restarting here causes no visible
        // jump.
        if (t - sweepStartTime > SCAN_TIME) {
            sweepStartTime = t;
        }
    } else {
        if (mode == SWEEPING) {
            sweepStartTime = t;
        }
        mode = AIMED_AT_BALL;
        focusOnTheBall(modeling);
    }
}

} // namespace behavior
} // namespace decision_making
