#ifndef CONTROL_WALKING_INVERSE_KINEMATICS_H
#define CONTROL_WALKING_INVERSE_KINEMATICS_H

#include "control/walking/RobotPhysicalParameters.h"
#include "representations/NaoJoints.h"

namespace control {
namespace walking {

// Closed-form leg inverse kinematics of the Nao: the law of cosines for the knee
// and the hip-ankle line, then a conversion of the hip's yaw, roll and pitch
// onto the hip yaw-pitch joint, whose axis is inclined by 45 degrees. Angles are
// in the motion engines' joint convention (before the per-joint direction signs).
//
// A foot target out of the leg's reach yields the pose of the leg stretched (or
// folded) as far as it goes toward that target, never NaN.
class InverseKinematics {
public:
    explicit InverseKinematics(const RobotPhysicalParameters& robot);
    virtual ~InverseKinematics();

    // Both legs, left foot first. For each foot: x, y its foot point relative to
    // the torso centre in the torso frame, h the height of the torso centre above
    // that sole (positive), psi the foot's yaw relative to the torso. Writes the
    // six joints of each leg and nothing else.
    void computeJointsTargets(double xL, double yL, double hL, double psiL, double xR, double yR, double hR,
                              double psiR, representations::NaoJoints& joints) const;

    // Planar solution for one leg from the hip-to-ankle vector (X forward, Y to
    // the left, Z downward) in the foot's yaw frame. out: hip pitch, knee pitch,
    // ankle pitch, roll, minus roll, yaw.
    void computeJointsTargetsOneLeg(double X, double Y, double Z, double psi, double* out) const;

    // The hip conversion of computeJointsTargets for one leg, from the six values
    // of computeJointsTargetsOneLeg.
    void setLeftLeg(const double* out, representations::NaoJoints& joints) const;
    void setRightLeg(const double* out, representations::NaoJoints& joints) const;

    // m := Rz(a) * Rx(b) * Ry(c), row by row.
    static void getHipRotationMatrix(double a, double b, double c, double m[3][3]);

private:
    double thighLength;
    double tibiaLength;
    double hipPitchOffset;
    double kneePitchOffset;
    double anklePitchOffset;
    double hipOffsetX;
    double hipOffsetY;
    double hipOffsetZ;
    double footOffsetX;
    double footOffsetY;
    double footOffsetZ;
};

} // namespace walking
} // namespace control

#endif
