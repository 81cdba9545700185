#ifndef CONTROL_WALKING_ROBOT_PHYSICAL_PARAMETERS_H
#define CONTROL_WALKING_ROBOT_PHYSICAL_PARAMETERS_H

#include <cmath>

namespace control {
namespace walking {

// Fixed geometry of the humanoid used by the leg inverse kinematics and the arm
// swing of the walk and the kick (metres and radians, torso frame: x forward,
// y left, z up).
class RobotPhysicalParameters {
public:
    double hipOffsetX;       // left hip joint relative to the torso centre (the right one mirrors y)
    double hipOffsetY;
    double hipOffsetZ;
    double footOffsetX;      // from the ankle to the foot point that callers place, along the foot
    double footOffsetY;      // subtracted for the left foot, added for the right one
    double footOffsetZ;      // added to the torso height: the ankle lies this much above the sole
    double thighLength;      // hip to knee
    double tibiaLength;      // knee to ankle
    double hipPitchOffset;   // subtracted from the computed hip pitch
    double kneePitchOffset;  // subtracted from the computed knee pitch
    double anklePitchOffset; // subtracted from the computed ankle pitch
    double armLength;        // lever of the arm swing

    constexpr RobotPhysicalParameters()
        : hipOffsetX(0.0), hipOffsetY(0.0), hipOffsetZ(0.0), footOffsetX(0.0), footOffsetY(0.0),
          footOffsetZ(0.0), thighLength(0.0), tibiaLength(0.0), hipPitchOffset(0.0), kneePitchOffset(0.0),
          anklePitchOffset(0.0), armLength(0.0) {}

    // The simulated Nao. Its knee sits 0.12 m below and 0.005 m ahead of the hip,
    // so the thigh is the hypotenuse of that offset and the hip and knee pitches
    // are corrected by plus and minus its angle.
    static RobotPhysicalParameters getNaoPhysicalParameters() {
        RobotPhysicalParameters nao;
        nao.hipOffsetX = -0.01;
        nao.hipOffsetY = 0.055;
        nao.hipOffsetZ = -0.115;
        nao.footOffsetX = 0.03;
        nao.footOffsetY = 0.0;
        nao.footOffsetZ = -0.04;
        nao.thighLength = 0.12010412149464317;
        nao.tibiaLength = 0.1;
        nao.hipPitchOffset = -0.041642579098588414;
        nao.kneePitchOffset = 0.041642579098588414;
        nao.anklePitchOffset = 0.0;
        nao.armLength = 0.2;
        return nao;
    }

    // The geometry of one of the simulator's body types. Types 1 and 3 have
    // longer thighs and shanks (the hip-to-knee drop grows with the thigh's
    // offset below the hip, the knee-to-ankle drop with the ankle's offset
    // below the shank) and type 3 also wider hips; types 0, 2 and 4 share the
    // standard legs. Any other value gives the standard set.
    static RobotPhysicalParameters getNaoPhysicalParameters(int robotType) {
        RobotPhysicalParameters nao = getNaoPhysicalParameters();
        double hipToKnee = 0.12;
        double kneeToAnkle = 0.1;
        if (robotType == 1) {
            hipToKnee = 0.13832;
            kneeToAnkle = 0.11832;
        } else if (robotType == 3) {
            hipToKnee = 0.147868424;
            kneeToAnkle = 0.127868424;
            nao.hipOffsetY = 0.072954143;
        } else {
            return nao;
        }
        const double kneeAhead = 0.005;
        nao.thighLength = std::sqrt(hipToKnee * hipToKnee + kneeAhead * kneeAhead);
        nao.tibiaLength = kneeToAnkle;
        nao.hipPitchOffset = -std::atan2(kneeAhead, hipToKnee);
        nao.kneePitchOffset = std::atan2(kneeAhead, hipToKnee);
        return nao;
    }
};

} // namespace walking
} // namespace control

#endif
