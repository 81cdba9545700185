#ifndef CONTROL_WALKING_OMNIDIRECTIONAL_WALK_ZMP_PARAMS_H
#define CONTROL_WALKING_OMNIDIRECTIONAL_WALK_ZMP_PARAMS_H

#include "korvane_lib/math/Pose2D.h"

namespace control {
namespace walking {

// Selects one of the walk parameter sets: 0 normal, 1 precise.
enum OmnidirectionalWalkZMParamsType {
    NORMAL_PARAMS = 0,
    PRECISE_PARAMS = 1,
};

// The parameters of the omnidirectional ZMP walk.
class OmnidirectionalWalkZMPParams {
public:
    double period;                 // s, duration of one step
    double zCom;                   // m, torso height above the sole (pendulum height)
    double zStep;                  // m, lift height of the swing foot
    double doubleSupportRatio;     // fraction of the period spent in double support
    double ySeparation;            // m, lateral torso-to-foot distance when standing
    double armsCompensationFactor; // gain of the arm swing
    // Share of the linear ramp in the swing foot's path (0 to 1): the foot
    // moves along a cosine ramp blended with this share of a straight ramp.
    // 0 is the plain cosine; more lowers the foot's peak speed (pi/2 times
    // its mean speed for the cosine, down to the mean for the straight ramp)
    // and with it the peak speed of the hip and knee, which the simulator's
    // motors cap.
    double swingLinearShare;
    // What the walk can execute: forward and backward speed (m/s), sideways
    // speed (m/s), turn rate (rad/s). A limit that is not positive leaves its
    // axis unlimited.
    double maxForwardSpeed;
    double maxBackwardSpeed;
    double maxSidewaysSpeed;
    double maxTurnRate;
    // How far the step's turn rate may move toward the one asked for from one
    // step to the next (rad/s per step). Not positive: 60 deg/s per step. A
    // turn that builds up more slowly gives a fast forward walk the steps to
    // slow down before the body pivots.
    double maxTurnRateChange;
    // Ankle correction while this set walks: a forward or backward lean of the
    // torso (read from the filtered accelerometer) beyond leanDeadband (rad)
    // pitches both feet by leanFeedbackGain (rad per rad) of the excess, toward
    // the lean, which moves the pressure under the soles that way and stands
    // the body up again. 0 leaves the feet as the walk plans them. The
    // correction is held to leanFeedbackLimit (rad; not positive: unlimited):
    // a body already toppling is beyond what the ankles can mend, and pitching
    // the feet far then only changes how it lands.
    double leanFeedbackGain;
    double leanDeadband;
    double leanFeedbackLimit;

    // constexpr so that the two static sets are constant-initialised (zero before
    // any other static object can look at them).
    constexpr OmnidirectionalWalkZMPParams()
        : period(0.0), zCom(0.0), zStep(0.0), doubleSupportRatio(0.0), ySeparation(0.0),
          armsCompensationFactor(0.0), swingLinearShare(0.0), maxForwardSpeed(0.0), maxBackwardSpeed(0.0),
          maxSidewaysSpeed(0.0), maxTurnRate(0.0), maxTurnRateChange(0.0), leanFeedbackGain(0.0), leanDeadband(0.0),
          leanFeedbackLimit(0.0) {}
    constexpr OmnidirectionalWalkZMPParams(double period, double zCom, double zStep, double doubleSupportRatio,
                                           double ySeparation, double armsCompensationFactor)
        : period(period), zCom(zCom), zStep(zStep), doubleSupportRatio(doubleSupportRatio),
          ySeparation(ySeparation), armsCompensationFactor(armsCompensationFactor), swingLinearShare(0.0),
          maxForwardSpeed(0.0), maxBackwardSpeed(0.0), maxSidewaysSpeed(0.0), maxTurnRate(0.0), maxTurnRateChange(0.0),
          leanFeedbackGain(0.0), leanDeadband(0.0), leanFeedbackLimit(0.0) {}

    // The velocity brought inside the limits. Each axis is measured as a share
    // of its limit; when the shares' Euclidean length exceeds 1 all three
    // components are scaled down by that length, so the direction of travel
    // and the curvature of the path stay and a combined forward, sideways and
    // turning request is limited as well as a pure one. Non-finite components
    // count as 0.
    korvane_lib::math::Pose2D limitVelocity(const korvane_lib::math::Pose2D& velocity) const;

    // A copy of the normal set for NORMAL_PARAMS, of the precise set for PRECISE_PARAMS
    // (and of the normal set for any other value).
    static OmnidirectionalWalkZMPParams getOmnidirectionalWalkZMPParams(OmnidirectionalWalkZMParamsType type);

    // All zero at program start; filled from the walk configuration files at start-up.
    static OmnidirectionalWalkZMPParams normalParams;
    static OmnidirectionalWalkZMPParams preciseParams;
};

} // namespace walking
} // namespace control

#endif
