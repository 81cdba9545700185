/*
 * Supplies the kick's parameter record, either all zero or filled with starting values.
 */
#include "control/kick/KickZMPParams.h"

namespace control {
namespace kick {

KickZMPParams::KickZMPParams()
    : moveZmpDuration(0.0), kickDuration(0.0), takeFootDuration(0.0), kickAmplitude(0.0), zFoot(0.0),
      accelerationMoveRatio(0.0), ySeparation(0.0), zCom(0.0), armsCompensationFactor(0.0) {}

// A kick with these values lasts 2 * 0.2 + 2 * 0.5 + 0.2 = 1.6 s.
KickZMPParams KickZMPParams::getDefaultKickZMPParams() {
    KickZMPParams params;
    params.moveZmpDuration = 0.2;
    params.kickDuration = 0.2;
    params.takeFootDuration = 0.5;
    params.kickAmplitude = 0.1;
    params.zFoot = 0.05;
    // KickZMP halves this, giving 10 % each for speeding up and slowing down.
    params.accelerationMoveRatio = 0.2;
    params.ySeparation = 0.06;
    params.zCom = 0.3;
    params.armsCompensationFactor = 0.0;
    return params;
}

} // namespace kick
} // namespace control
