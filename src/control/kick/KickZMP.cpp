/*
 * Computes the leg and shoulder angles of a kick from elapsed time. update advances two clocks:
 * the time since reset gives the sideways shift of the torso, and the time within the current
 * phase gives the kicking foot's forward position and height. Both are combined into foot
 * positions relative to the torso and passed to the inverse kinematics. Call reset after changing
 * parameters, because the total duration and the swing coefficients are cached there while update
 * reads the other values directly.
 */
#include "control/kick/KickZMP.h"

#include <algorithm>
#include <cmath>

#include "control/walking/ZMPGait.h"
#include "korvane_lib/math/MathUtils.h"

using korvane_lib::math::MathUtils;

namespace control {
namespace kick {

// The inverse kinematics pointer must not be null, since update dereferences it on each call.
KickZMP::KickZMP(const KickZMPParams& params, bool kickWithLeft, const walking::RobotPhysicalParameters& robot,
                 walking::InverseKinematics* inverseKinematics)
    : gravity(static_cast<double>(9.80665f)), phase(MOVE_ZMP_TO_SS), params(params), kickWithLeft(kickWithLeft),
      robot(robot), inverseKinematics(inverseKinematics), totalDuration(0.0), elapsed(0.0), phaseTime(0.0),
      tZmp(0.0), ratio(0.0), k0(0.0), k1(0.0), k2(0.0), k3(0.0), k4(0.0), k5(0.0), footX(0.0), footHeight(0.0) {
    reset();
}

KickZMP::~KickZMP() = default;

const KickZMPParams& KickZMP::getKickParams() const {
    return params;
}

void KickZMP::reset() {
    phase = MOVE_ZMP_TO_SS;
    phaseTime = 0.0;
    elapsed = 0.0;
    computeCoefficients();
}

void KickZMP::computeCoefficients() {
    totalDuration = 2.0 * params.moveZmpDuration + 2.0 * params.takeFootDuration + params.kickDuration;
    // Time constant of the inverted pendulum: a height of 0.3 m gives about 0.175 s.
    tZmp = params.zCom > 0.0 ? std::sqrt(params.zCom / gravity) : 0.0;

    // Accelerating over the first r of a phase and decelerating over the last r;
    // beyond half a phase each the profile would not be monotonic.
    ratio = std::min(0.5, std::max(0.0, params.accelerationMoveRatio / 2.0));
    const double r = ratio;
    const double q = 1.0 - r;
    if (r > 0.0) {
        // The three pieces meet in value and slope and end at 1. For r = 0.1, k0 is 5.56, k1 is
        // 1.11 and k2 is -0.056, so both the first and second piece give 0.056 at f = 0.1.
        k0 = 1.0 / (2.0 * r * q);
        k1 = 1.0 / q;
        k2 = -r / (2.0 * q);
        k3 = -1.0 / (2.0 * r * q);
        k4 = 1.0 / (q * r);
        k5 = 1.0 + k3;
    } else {
        // No acceleration time: constant speed over the whole phase.
        k0 = 0.0;
        k1 = 1.0;
        k2 = 0.0;
        k3 = 0.0;
        k4 = 0.0;
        k5 = 0.0;
    }
}

double KickZMP::computeKickFrac(double f) const {
    f = std::min(1.0, std::max(0.0, f));
    if (!(ratio > 0.0))
        return f;
    if (f < ratio)
        return k0 * f * f;
    if (f < 1.0 - ratio)
        return k2 + k1 * f;
    return k5 + k4 * f + k3 * f * f;
}

double KickZMP::computeTakeFrac(double f) const {
    return walking::ZMPGait::cosineRamp(f, ratio);
}

double KickZMP::getPhaseDuration(int p) const {
    switch (p) {
    case MOVE_ZMP_TO_SS:
        return params.moveZmpDuration;
    case TAKE_FOOT_OFF:
        return params.takeFootDuration;
    case KICK:
        return params.kickDuration;
    case PUT_FOOT_DOWN:
        return params.takeFootDuration;
    default:
        return 0.0;
    }
}

bool KickZMP::hasKicked() const {
    return elapsed > totalDuration;
}

double KickZMP::getCoM(double ph) const {
    const double T = totalDuration;
    const double ySep = params.ySeparation;
    // Without this check T1 / T below would divide by zero.
    if (!(T > 0.0))
        return ySep;
    const double T1 = params.moveZmpDuration;
    return walking::ZMPGait::centerOfMass(ph, T, T1, T1 / T, tZmp, ySep, ySep);
}

void KickZMP::update(double dt, representations::NaoJoints& joints) {
    // The negated test also turns NaN into 0; a NaN would otherwise stay in both clocks until
    // reset.
    if (!(dt > 0.0))
        dt = 0.0;
    elapsed += dt;
    phaseTime += dt;
    const double ph = totalDuration > 0.0 ? std::min(1.0, elapsed / totalDuration) : 1.0;

    const double y = getCoM(ph);

    // At most one phase change per call; the last phase has no end.
    if (phase < MOVE_ZMP_TO_DS && phaseTime > getPhaseDuration(phase)) {
        // The surplus carries over so that the foot's phases stay in step with elapsed: leaving a
        // 0.5 s phase at 0.52 s starts the next one at 0.02 s.
        phaseTime -= getPhaseDuration(phase);
        ++phase;
    }

    // Fraction of the current phase, held at its end when a long call leaves
    // more time than the phase lasts.
    const double duration = getPhaseDuration(phase);
    const double f = duration > 0.0 ? std::min(1.0, phaseTime / duration) : 1.0;
    const double zCom = params.zCom;
    // Heights run from the torso down to the sole, so lifting a foot shortens its height: 0.3 -
    // 0.05 = 0.25 m.
    const double lifted = params.zCom - params.zFoot;
    const double amplitude = params.kickAmplitude;
    switch (phase) {
    case TAKE_FOOT_OFF:
        footX = MathUtils::linearInterpol(0.0, -amplitude, computeTakeFrac(f));
        footHeight = MathUtils::linearInterpol(zCom, lifted, computeTakeFrac(f));
        break;
    case KICK:
        footX = MathUtils::linearInterpol(-amplitude, amplitude, computeKickFrac(f));
        footHeight = lifted;
        break;
    case PUT_FOOT_DOWN:
        footX = MathUtils::linearInterpol(amplitude, 0.0, computeTakeFrac(f));
        footHeight = MathUtils::linearInterpol(lifted, zCom, computeTakeFrac(f));
        break;
    // Both shifts of the centre of mass keep the two feet on the ground, level with the torso.
    default:
        footX = 0.0;
        footHeight = zCom;
        break;
    }

    const double ySep = params.ySeparation;
    double xL, yL, hL, xR, yR, hR;
    // y is the distance from torso to support foot, and the feet stay 2 * ySep apart. With ySep
    // 0.06 and y 0.02, a left kick gives yL = 0.10 and yR = -0.02.
    if (kickWithLeft) {
        xL = footX;
        yL = 2.0 * ySep - y;
        hL = footHeight;
        xR = 0.0;
        yR = -y;
        hR = zCom;
    } else {
        xL = 0.0;
        yL = y;
        hL = zCom;
        xR = footX;
        yR = y - 2.0 * ySep;
        hR = footHeight;
    }

    // The arm opposite the kicking leg swings with it, the other against it.
    const double fa = params.armsCompensationFactor;
    const double opposite = walking::ZMPGait::armAngle(fa, footX, robot.armLength);
    const double sameSide = walking::ZMPGait::armAngle(fa, -footX, robot.armLength);
    if (kickWithLeft) {
        joints.rightShoulderPitch = opposite;
        joints.leftShoulderPitch = sameSide;
    } else {
        joints.leftShoulderPitch = opposite;
        joints.rightShoulderPitch = sameSide;
    }

    inverseKinematics->computeJointsTargets(xL, yL, hL, 0.0, xR, yR, hR, 0.0, joints);
}

} // namespace kick
} // namespace control
