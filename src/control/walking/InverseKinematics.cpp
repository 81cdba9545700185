/*
 * Finds the leg joint angles that put both feet at given positions and yaws relative to the torso.
 * computeJointsTargets turns each target into a hip-to-ankle vector, the one-leg solver derives
 * six angles for a plain yaw-roll-pitch hip, and the setters convert the hip angles to the Nao's
 * tilted hip axes and store them. The six-element array links solver and setters, so its index
 * order must agree in both.
 */
#include "control/walking/InverseKinematics.h"

#include <algorithm>
#include <cmath>

namespace control {
namespace walking {

namespace {

const double PI = 3.14159265358979323846;
const double SQRT2 = 1.4142135623730951;

// Rounding can push a sine or cosine slightly past 1, where acos and asin return NaN.
double clampUnit(double value) {
    return std::min(1.0, std::max(-1.0, value));
}

// Angle of a triangle from the law of cosines, numerator over denominator. Out
// of [-1, 1] the triangle does not close; the nearest closed one is taken.
double cosineRuleAngle(double numerator, double denominator) {
    // Reached with zero segment lengths, or with equal segments and a target exactly at the hip.
    if (!(denominator > 0.0))
        return 0.0;
    return std::acos(clampUnit(numerator / denominator));
}

} // namespace

InverseKinematics::InverseKinematics(const RobotPhysicalParameters& robot)
    : thighLength(robot.thighLength), tibiaLength(robot.tibiaLength), hipPitchOffset(robot.hipPitchOffset),
      kneePitchOffset(robot.kneePitchOffset), anklePitchOffset(robot.anklePitchOffset),
      hipOffsetX(robot.hipOffsetX), hipOffsetY(robot.hipOffsetY), hipOffsetZ(robot.hipOffsetZ),
      footOffsetX(robot.footOffsetX), footOffsetY(robot.footOffsetY), footOffsetZ(robot.footOffsetZ) {}

InverseKinematics::~InverseKinematics() = default;

void InverseKinematics::computeJointsTargets(double xL, double yL, double hL, double psiL, double xR, double yR,
                                             double hR, double psiR, representations::NaoJoints& joints) const {
    double left[6];
    double right[6];
    {
        // Hip-to-ankle vector in the foot's yaw frame, Z downward.
        const double c = std::cos(psiL);
        const double s = std::sin(psiL);
        const double dx = xL - hipOffsetX;
        const double dy = yL - hipOffsetY;
        computeJointsTargetsOneLeg(c * dx + s * dy - footOffsetX, c * dy - s * dx - footOffsetY,
                                   hL + hipOffsetZ + footOffsetZ, psiL, left);
    }
    {
        const double c = std::cos(psiR);
        const double s = std::sin(psiR);
        const double dx = xR - hipOffsetX;
        // The right hip and foot mirror the left, so both lateral offsets change sign here.
        const double dy = yR + hipOffsetY;
        computeJointsTargetsOneLeg(c * dx + s * dy - footOffsetX, c * dy - s * dx + footOffsetY,
                                   hR + hipOffsetZ + footOffsetZ, psiR, right);
    }
    setLeftLeg(left, joints);
    setRightLeg(right, joints);
}

void InverseKinematics::computeJointsTargetsOneLeg(double X, double Y, double Z, double psi, double* out) const {
    const double l1 = thighLength;
    const double l2 = tibiaLength;
    const double r = std::sqrt(Y * Y + Z * Z);
    // A target beyond the leg's reach (or closer to the hip than the folded leg
    // allows) is solved for the nearest reachable distance in the same direction.
    const double d = std::min(l1 + l2, std::max(std::fabs(l1 - l2), std::sqrt(X * X + r * r)));

    // knee is the angle inside the thigh-tibia triangle. With both segments 0.1 and d = 0.2 the
    // cosine is -0.02 / 0.02 = -1, so knee is PI and out[1] becomes 0 less its offset: a straight
    // leg.
    const double knee = cosineRuleAngle(l1 * l1 + l2 * l2 - d * d, 2.0 * l1 * l2);
    const double hip = cosineRuleAngle(l1 * l1 + d * d - l2 * l2, 2.0 * l1 * d);
    const double ankle = cosineRuleAngle(l2 * l2 + d * d - l1 * l1, 2.0 * l2 * d);
    const double lean = std::atan2(X, r);

    // Order: hip pitch, knee pitch, ankle pitch, hip roll, ankle roll, yaw.
    out[0] = -(lean + hip) - hipPitchOffset;
    out[1] = PI - knee - kneePitchOffset;
    out[2] = lean - ankle - anklePitchOffset;
    out[3] = std::atan2(Y, Z);
    // The ankle rolls back by what the hip rolls, which keeps the sole level sideways.
    out[4] = -out[3];
    out[5] = psi;
}

void InverseKinematics::setLeftLeg(const double* out, representations::NaoJoints& joints) const {
    const double sP = std::sin(out[0]), cP = std::cos(out[0]);
    const double sR = std::sin(out[3]), cR = std::cos(out[3]);
    const double sY = std::sin(out[5]), cY = std::cos(out[5]);
    // The yaw-pitch axis is tilted by 45 degrees, hence SQRT2 and PI / 4. With all hip angles 0
    // the roll is asin(-1 / SQRT2) + PI / 4 = 0, so a straight leg stays at zero.
    joints.leftHipYawPitch = std::atan2(sY * cR, (cY * cR + sR) / SQRT2);
    joints.leftHipRoll = std::asin(clampUnit((sR - cY * cR) / SQRT2)) + PI / 4.0;
    joints.leftHipPitch = std::atan2(cR * sP + sR * cY * sP + sY * cP, cR * cP + sR * cY * cP - sY * sP);
    joints.leftKneePitch = out[1];
    joints.leftFootPitch = out[2];
    joints.leftFootRoll = out[4];
}

void InverseKinematics::setRightLeg(const double* out, representations::NaoJoints& joints) const {
    const double sP = std::sin(out[0]), cP = std::cos(out[0]);
    const double sR = std::sin(out[3]), cR = std::cos(out[3]);
    const double sY = std::sin(out[5]), cY = std::cos(out[5]);
    // These are the left-leg formulas with yaw and roll negated, after which the resulting
    // yaw-pitch and roll are negated back. A sign changed in one setter needs its counterpart in
    // the other.
    joints.rightHipYawPitch = std::atan2(sY * cR, (cY * cR - sR) / SQRT2);
    joints.rightHipRoll = std::asin(clampUnit((sR + cY * cR) / SQRT2)) - PI / 4.0;
    joints.rightHipPitch = std::atan2(cR * sP - sR * cY * sP - sY * cP, cR * cP - sR * cY * cP + sY * sP);
    joints.rightKneePitch = out[1];
    joints.rightFootPitch = out[2];
    joints.rightFootRoll = out[4];
}

// With a as yaw, b as roll and c as pitch, the setters' terms are entries of this matrix: the left
// hip roll takes the asin of (m[2][1] - m[1][1]) / SQRT2.
void InverseKinematics::getHipRotationMatrix(double a, double b, double c, double m[3][3]) {
    const double ca = std::cos(a), sa = std::sin(a);
    const double cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    // Rz(a) * Rx(b) * Ry(c)
    m[0][0] = ca * cc - sa * sb * sc;
    m[0][1] = -sa * cb;
    m[0][2] = ca * sc + sa * sb * cc;
    m[1][0] = sa * cc + ca * sb * sc;
    m[1][1] = ca * cb;
    m[1][2] = sa * sc - ca * sb * cc;
    m[2][0] = -cb * sc;
    m[2][1] = sb;
    m[2][2] = cb * cc;
}

} // namespace walking
} // namespace control
