#ifndef CONTROL_WALKING_ROBOT_PHYSICAL_PARAMETERS_H
#define CONTROL_WALKING_ROBOT_PHYSICAL_PARAMETERS_H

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
};

} // namespace walking
} // namespace control

#endif
