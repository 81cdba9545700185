#ifndef CONTROL_KICK_KICK_ZMP_H
#define CONTROL_KICK_KICK_ZMP_H

#include <memory>
#include <string>

#include "control/kick/KickZMPParams.h"
#include "control/walking/InverseKinematics.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "korvane_lib/utils/patterns/ParameterNumber.h"
#include "representations/NaoJoints.h"

namespace control {
namespace kick {

// The ZMP kick: five timed phases that keep the robot balanced on one foot. It
// shifts the centre of mass over the support foot (the linear-inverted-pendulum
// solution for a moving zero-moment point), lifts and draws back the kicking
// foot, swings it forward with an accelerate-cruise-decelerate profile, puts it
// down and shifts the centre of mass back. It writes both legs' angles and the
// two shoulder pitches in the motion engines' joint convention.
//
// Phases: 0 shift onto the support foot, 1 lift, 2 kick, 3 put down, 4 shift back.
// Zero durations or heights (an unconfigured record) give finite poses, never NaN.
class KickZMP : public korvane_lib::utils::patterns::Configurable<KickZMP> {
public:
    enum Phase { MOVE_ZMP_TO_SS = 0, TAKE_FOOT_OFF = 1, KICK = 2, PUT_FOOT_DOWN = 3, MOVE_ZMP_TO_DS = 4 };

    // Takes ownership of the inverse kinematics. kickWithLeft false: the right foot kicks.
    KickZMP(const KickZMPParams& params, bool kickWithLeft, const walking::RobotPhysicalParameters& robot,
            walking::InverseKinematics* inverseKinematics);
    virtual ~KickZMP();

    KickZMP(const KickZMP&) = delete;
    KickZMP& operator=(const KickZMP&) = delete;

    const KickZMPParams& getKickParams() const;

    // Starts a new kick from the current parameters (values configured after
    // construction take effect here).
    void reset();

    // Advances the kick by dt seconds (negative values count as 0) and writes the
    // twelve leg joints and the two shoulder pitches; other joints keep their values.
    void update(double dt, representations::NaoJoints& joints);

    // True once the elapsed time exceeds the total duration; later updates hold
    // the final pose.
    bool hasKicked() const;

    // Lateral distance from the torso to the support foot at fraction ph of the kick.
    double getCoM(double ph) const;

    int getPhase() const { return phase; }
    double getElapsed() const { return elapsed; }
    double getPhaseTime() const { return phaseTime; }
    double getTotalDuration() const { return totalDuration; }
    double getTZmp() const { return tZmp; }
    // Forward position of the kicking foot and the torso's height above its sole,
    // of the latest update.
    double getKickingFootX() const { return footX; }
    double getKickingFootHeight() const { return footHeight; }
    // Duration of a phase (0 for phase 4, which has no end).
    double getPhaseDuration(int phase) const;

    // Reads the "kick" leaf: the kick keys among the direct entries of its
    // content are stored in file order (the last of duplicate keys wins); other
    // entries are ignored and absent keys keep their value. Values are converted
    // as std::stod converts them; a value that is not a number raises
    // std::invalid_argument, one too large std::out_of_range, with a message that
    // names the file (the content's own value text) and the key.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

private:
    void computeCoefficients();
    // Fraction of the swing for fraction f of a phase: constant acceleration,
    // constant speed, constant deceleration.
    double computeKickFrac(double f) const;
    // Fraction of the lift for fraction f of a phase: still, cosine, still.
    double computeTakeFrac(double f) const;

    double gravity;
    int phase;
    KickZMPParams params;
    bool kickWithLeft;
    walking::RobotPhysicalParameters robot;
    std::unique_ptr<walking::InverseKinematics> inverseKinematics;
    double totalDuration;
    double elapsed;
    double phaseTime;
    double tZmp;
    double ratio;   // half the acceleration ratio, limited to [0, 0.5]
    double k0, k1, k2, k3, k4, k5;
    double footX;
    double footHeight;
};

template <typename Content, typename Key>
void KickZMP::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    auto& content = parameter.getContent();
    for (auto& entry : content) {
        const std::string& key = entry.first;
        double* field = nullptr;
        if (key == "moveZmpDuration")
            field = &params.moveZmpDuration;
        else if (key == "kickDuration")
            field = &params.kickDuration;
        else if (key == "takeFootDuration")
            field = &params.takeFootDuration;
        else if (key == "kickAmplitude")
            field = &params.kickAmplitude;
        else if (key == "zFoot")
            field = &params.zFoot;
        else if (key == "accelerationMoveRatio")
            field = &params.accelerationMoveRatio;
        else if (key == "ySeparation")
            field = &params.ySeparation;
        else if (key == "zCom")
            field = &params.zCom;
        else if (key == "armsCompensationFactor")
            field = &params.armsCompensationFactor;
        if (field != nullptr)
            *field = korvane_lib::utils::patterns::ParameterNumber::toDouble(content.data(), key, entry.second.data());
    }
}

} // namespace kick
} // namespace control

#endif
