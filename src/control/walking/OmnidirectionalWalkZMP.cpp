#include "control/walking/OmnidirectionalWalkZMP.h"

#include <algorithm>
#include <cmath>

#include "control/walking/ZMPGait.h"
#include "korvane_lib/math/MathUtils.h"

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;

namespace control {
namespace walking {

namespace {

const double PI = 3.14159265358979323846;

// Per-step velocity changes: forward speed in steps of 0.2 m/s up to 0.8 m/s and
// of 0.1 m/s above, sideways in steps of 0.1 m/s, turning in steps of 60 deg/s
// unless the parameter set names its own step.
const double MAX_FORWARD_CHANGE_SLOW = static_cast<double>(0.2f);
const double MAX_FORWARD_CHANGE_FAST = static_cast<double>(0.1f);
const double FAST_FORWARD_SPEED = 0.8;
const double MAX_SIDEWAYS_CHANGE = 0.1;
const double MAX_TURN_CHANGE = 60.0 * PI / 180.0;

} // namespace

OmnidirectionalWalkZMP::OmnidirectionalWalkZMP(const OmnidirectionalWalkZMPParams& params,
                                               const RobotPhysicalParameters& robot,
                                               InverseKinematics* inverseKinematics)
    : leftSwing(false), torso(), gravity(GRAVITY), stopState(0), params(params),
      inverseKinematics(inverseKinematics), robot(robot), tZmp(0.0), swingStart(),
      swingEnd(), torsoStart(), torsoEnd(), phaseTime(0.0), desiredVelocity(), stepVelocity(), previousTorso(),
      odometry(), swingFoot(), standingStart(true) {
    setWalkParams(params);
    restart();
    torso = Pose2D();
}

OmnidirectionalWalkZMP::~OmnidirectionalWalkZMP() = default;

void OmnidirectionalWalkZMP::setWalkParams(const OmnidirectionalWalkZMPParams& newParams) {
    params = newParams;
    tZmp = params.zCom > 0.0 ? std::sqrt(params.zCom / gravity) : 0.0;
}

const OmnidirectionalWalkZMPParams& OmnidirectionalWalkZMP::getWalkParams() const {
    return params;
}

void OmnidirectionalWalkZMP::setDesiredVelocity(Pose2D velocity) {
    desiredVelocity = velocity;
}

void OmnidirectionalWalkZMP::restart() {
    leftSwing = false;
    stopState = 0;
    phaseTime = 0.0;
    torsoStart = Pose2D(0.0, 0.0, -params.ySeparation);
    torsoEnd = torsoStart;
    swingStart = Pose2D(0.0, 0.0, -2.0 * params.ySeparation);
    swingEnd = swingStart;
    swingFoot = swingStart;
    stepVelocity = Pose2D();
    previousTorso = torsoStart;
    odometry = Pose2D();
    standingStart = true;
}

void OmnidirectionalWalkZMP::requestStop() {
    if (stopState == 0)
        stopState = 1;
}

void OmnidirectionalWalkZMP::requestStopAtStepEnd() {
    // The last of the stopping steps is the one in progress.
    if (stopState < 3)
        stopState = 3;
}

bool OmnidirectionalWalkZMP::hasStopped() const {
    return stopState == 4;
}

bool OmnidirectionalWalkZMP::isStopping() const {
    return stopState != 0;
}

Pose2D OmnidirectionalWalkZMP::getOdometry() const {
    return odometry;
}

Pose2D OmnidirectionalWalkZMP::poseRelative(const Pose2D& p, const Pose2D& f) {
    const double c = std::cos(f.psi);
    const double s = std::sin(f.psi);
    const double dx = p.translation.x - f.translation.x;
    const double dy = p.translation.y - f.translation.y;
    return Pose2D(MathUtils::normalizeAngle(p.psi - f.psi), c * dx + s * dy, c * dy - s * dx);
}

Pose2D OmnidirectionalWalkZMP::poseGlobal(const Pose2D& p, const Pose2D& f) {
    const double c = std::cos(f.psi);
    const double s = std::sin(f.psi);
    return Pose2D(MathUtils::normalizeAngle(f.psi + p.psi), f.translation.x + c * p.translation.x - s * p.translation.y,
                  f.translation.y + s * p.translation.x + c * p.translation.y);
}

double OmnidirectionalWalkZMP::swingFraction(double ph) const {
    const double a = params.doubleSupportRatio / 2.0;
    const double cosine = ZMPGait::cosineRamp(ph, a);
    const double share = MathUtils::clamp(std::isfinite(params.swingLinearShare) ? params.swingLinearShare : 0.0, 0.0, 1.0);
    if (!(share > 0.0))
        return cosine;
    const double linear = ph <= a ? 0.0 : (ph >= 1.0 - a ? 1.0 : (ph - a) / (1.0 - 2.0 * a));
    return (1.0 - share) * cosine + share * linear;
}

double OmnidirectionalWalkZMP::liftFraction(double ph) const {
    const double a = params.doubleSupportRatio / 2.0;
    if (ph > a && ph < 1.0 - a)
        return (1.0 - std::cos(2.0 * PI * (ph - a) / (1.0 - 2.0 * a))) / 2.0;
    return 0.0;
}

void OmnidirectionalWalkZMP::update(double dt, representations::NaoJoints& joints) {
    // A clock that stands still or jumps back advances nothing.
    if (!(dt > 0.0))
        dt = 0.0;
    // From the standing start a walk with somewhere to go begins its first
    // moving step at once. The standing start's own step lifts the right foot
    // on the spot with the torso between the feet; on the simulator that period
    // of standing made the walk slower to start and left it more often in a
    // slower, stumbling gait.
    bool skipStandingStep = false;
    if (standingStart && dt > 0.0) {
        standingStart = false;
        const Pose2D target = params.limitVelocity(desiredVelocity);
        skipStandingStep = stopState == 0 && phaseTime == 0.0 && params.period > 0.0 &&
                           (target.translation.x != 0.0 || target.translation.y != 0.0 || target.psi != 0.0);
    }
    phaseTime += dt;
    if (stopState == 4)
        phaseTime = 0.0;
    if (skipStandingStep)
        phaseTime += params.period;

    if (phaseTime >= params.period) {
        phaseTime -= params.period;
        computeNewStep();
        // One step per call. Time beyond the new step's end (a long pause between
        // calls) is dropped, so the torso never runs past the step it plans; and a
        // stopped walk stands in its final pose from the call that stops it.
        if (!(params.period > 0.0) || stopState == 4)
            phaseTime = 0.0;
        else if (phaseTime > params.period)
            phaseTime = params.period;
    }

    const double ph = params.period > 0.0 ? phaseTime / params.period : 0.0;
    const double comX = getCoM(ph, torsoStart.translation.x, torsoEnd.translation.x);
    const double comY = getCoM(ph, torsoStart.translation.y, torsoEnd.translation.y);
    computeTorsoToAttainCoM(ph, comX, comY, joints);
}

double OmnidirectionalWalkZMP::getCoM(double ph, double start, double end) const {
    const double T = params.period;
    if (!(T > 0.0))
        return start;
    const double a = params.doubleSupportRatio / 2.0;
    return ZMPGait::centerOfMass(ph, T, a * T, a, tZmp, start, end);
}

void OmnidirectionalWalkZMP::computeTorsoToAttainCoM(double ph, double comX, double comY,
                                                     representations::NaoJoints& joints) {
    const double s = swingFraction(ph);
    torso = Pose2D(torsoStart.psi + (torsoEnd.psi - torsoStart.psi) * s, comX, comY);
    swingFoot = Pose2D(swingStart.psi + (swingEnd.psi - swingStart.psi) * s,
                       swingStart.translation.x + (swingEnd.translation.x - swingStart.translation.x) * s,
                       swingStart.translation.y + (swingEnd.translation.y - swingStart.translation.y) * s);

    const Pose2D support = poseRelative(Pose2D(), torso);
    const Pose2D swing = poseRelative(swingFoot, torso);
    const double supportHeight = params.zCom;
    const double swingHeight = params.zCom - liftFraction(ph) * params.zStep;

    const Pose2D& left = leftSwing ? swing : support;
    const Pose2D& right = leftSwing ? support : swing;
    const double leftHeight = leftSwing ? swingHeight : supportHeight;
    const double rightHeight = leftSwing ? supportHeight : swingHeight;
    inverseKinematics->computeJointsTargets(left.translation.x, left.translation.y, leftHeight, left.psi,
                                            right.translation.x, right.translation.y, rightHeight, right.psi,
                                            joints);

    // Each arm swings against the opposite leg, which cancels part of the yaw
    // moment of the swinging leg.
    const double f = params.armsCompensationFactor;
    joints.leftShoulderPitch = ZMPGait::armAngle(f, right.translation.x, robot.armLength);
    joints.rightShoulderPitch = ZMPGait::armAngle(f, left.translation.x, robot.armLength);
    joints.leftShoulderYaw = DEFAULT_LEFT_SHOULDER_YAW_OFFSET;
    joints.rightShoulderYaw = -DEFAULT_LEFT_SHOULDER_YAW_OFFSET;
    joints.leftArmRoll = DEFAULT_LEFT_ARM_ROLL_OFFSET;
    joints.rightArmRoll = -DEFAULT_LEFT_ARM_ROLL_OFFSET;

    odometry = poseRelative(torso, previousTorso);
    previousTorso = torso;
}

void OmnidirectionalWalkZMP::computeNewStep() {
    if (stopState >= 1 && stopState <= 3)
        ++stopState;

    // The step heads for the part of the desired velocity that the parameter
    // set can execute.
    const Pose2D target = params.limitVelocity(desiredVelocity);
    const double forwardLimit = stepVelocity.translation.x < FAST_FORWARD_SPEED ? MAX_FORWARD_CHANGE_SLOW
                                                                                 : MAX_FORWARD_CHANGE_FAST;
    stepVelocity.translation.x += MathUtils::saturate(target.translation.x - stepVelocity.translation.x,
                                                      -forwardLimit, forwardLimit);
    stepVelocity.translation.y += MathUtils::saturate(target.translation.y - stepVelocity.translation.y,
                                                      -MAX_SIDEWAYS_CHANGE, MAX_SIDEWAYS_CHANGE);
    const double turnLimit = params.maxTurnRateChange > 0.0 ? params.maxTurnRateChange : MAX_TURN_CHANGE;
    stepVelocity.psi += MathUtils::saturate(target.psi - stepVelocity.psi, -turnLimit, turnLimit);
    // Two steps on the spot end a walk, and a stopped walk stands.
    if (stopState >= 2)
        stepVelocity = Pose2D();

    leftSwing = !leftSwing;

    // The foot that has just landed becomes the support foot and the origin.
    torsoStart = poseRelative(torsoEnd, swingEnd);
    swingStart = poseRelative(Pose2D(), swingEnd);
    previousTorso = poseRelative(previousTorso, swingEnd);

    const double T = params.period;
    const double ySep = params.ySeparation;
    const Pose2D d(stepVelocity.psi * T, stepVelocity.translation.x * T, stepVelocity.translation.y * T);

    // The torso does not cross the support foot: sideways and turning motion
    // toward the support side waits for the other foot's step.
    torsoEnd = Pose2D(torsoStart.psi + d.psi, torsoStart.translation.x + d.translation.x,
                      torsoStart.translation.y + d.translation.y);
    if (leftSwing) {
        torsoEnd.translation.y = std::max(torsoEnd.translation.y, ySep);
        torsoEnd.psi = std::max(torsoEnd.psi, 0.0);
    } else {
        torsoEnd.translation.y = std::min(torsoEnd.translation.y, -ySep);
        torsoEnd.psi = std::min(torsoEnd.psi, 0.0);
    }

    const Pose2D ahead(torsoEnd.psi + d.psi, torsoEnd.translation.x + d.translation.x,
                       torsoEnd.translation.y + d.translation.y);
    const bool turnTowardSwing = leftSwing ? d.psi >= 0.0 : d.psi < 0.0;
    const bool outward = leftSwing ? d.translation.y >= 0.0 : d.translation.y < 0.0;
    const Pose2D& ref = turnTowardSwing ? ahead : torsoEnd;
    const Pose2D& n = outward ? ahead : torsoEnd;

    const double c = std::cos(ref.psi);
    const double s = std::sin(ref.psi);
    const double lateral = (leftSwing ? ySep : -ySep) +
                           (-s * (n.translation.x - ref.translation.x) + c * (n.translation.y - ref.translation.y));
    const double forward = T * stepVelocity.translation.x / 2.0 + c * (torsoEnd.translation.x - ref.translation.x) +
                           s * (torsoEnd.translation.y - ref.translation.y);
    swingEnd = poseGlobal(Pose2D(0.0, forward, lateral), ref);
    swingEnd.psi = MathUtils::normalizeAngle(ref.psi);
}

} // namespace walking
} // namespace control
