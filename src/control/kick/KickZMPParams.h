#ifndef CONTROL_KICK_KICK_ZMP_PARAMS_H
#define CONTROL_KICK_KICK_ZMP_PARAMS_H

namespace control {
namespace kick {

// The parameters of the ZMP kick.
class KickZMPParams {
public:
    double moveZmpDuration;        // s, shifting the centre of mass onto the support foot (and back)
    double kickDuration;           // s, forward swing of the kicking foot
    double takeFootDuration;       // s, lifting the foot (and putting it down)
    double kickAmplitude;          // m, the foot travels from -amplitude to +amplitude
    double zFoot;                  // m, lift height of the kicking foot
    double accelerationMoveRatio;  // fraction of a lift or swing phase spent accelerating and decelerating
    double ySeparation;            // m, lateral torso-to-foot distance when standing
    double zCom;                   // m, torso height above the soles
    double armsCompensationFactor; // gain of the arm swing

    // All zero.
    KickZMPParams();

    // The values the kick engine starts with.
    static KickZMPParams getDefaultKickZMPParams();
};

} // namespace kick
} // namespace control

#endif
