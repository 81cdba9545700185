#ifndef CONTROL_WALKING_OMNIDIRECTIONAL_WALK_ZMP_H
#define CONTROL_WALKING_OMNIDIRECTIONAL_WALK_ZMP_H

#include <string>

#include "control/walking/InverseKinematics.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "korvane_lib/utils/patterns/ParameterNumber.h"
#include "representations/NaoJoints.h"

namespace control {
namespace walking {

// The omnidirectional ZMP walk engine. Given a desired velocity (turn rate,
// forward and sideways speed) it plans one step per period and produces, every
// control cycle, the angles of both legs and the shoulders. The torso follows the
// linear-inverted-pendulum solution for a zero-moment point that moves from the
// torso onto the support foot, stays there during single support and moves on
// toward the next torso position; the swing foot follows cosine profiles and is
// lifted by a cosine bump. All poses live in the frame of the current support
// foot (x forward, y left), which moves to the landing foot at every new step.
//
// The engine also reports odometry: the torso displacement of its latest update.
// Parameters that cannot drive the pendulum (a zero period or height, as before
// the configuration is read) give a still, finite pose instead of NaN.
class OmnidirectionalWalkZMP : public korvane_lib::utils::patterns::Configurable<OmnidirectionalWalkZMP> {
public:
    // The inverse kinematics is used, not owned.
    OmnidirectionalWalkZMP(const OmnidirectionalWalkZMPParams& params, const RobotPhysicalParameters& robot,
                           InverseKinematics* inverseKinematics);
    virtual ~OmnidirectionalWalkZMP();

    OmnidirectionalWalkZMP(const OmnidirectionalWalkZMP&) = delete;
    OmnidirectionalWalkZMP& operator=(const OmnidirectionalWalkZMP&) = delete;

    // Replaces the parameters and recomputes the pendulum time constant.
    void setWalkParams(const OmnidirectionalWalkZMPParams& params);
    const OmnidirectionalWalkZMPParams& getWalkParams() const;

    // psi in rad/s, x and y in m/s, in the torso's frame.
    void setDesiredVelocity(korvane_lib::math::Pose2D velocity);

    // Standing start: left foot supporting, the torso ySeparation to its right and
    // the right foot 2 ySeparation to its right; zero odometry. The desired
    // velocity is kept. The first step on the spot is skipped when the first
    // update that advances time finds a velocity to walk (see update).
    void restart();

    // Finishes the current step, takes two steps of zero velocity and stops.
    void requestStop();
    // Stops at the end of the step in progress, without the steps on the spot:
    // both feet are down there, where that step put them.
    void requestStopAtStepEnd();
    bool hasStopped() const;
    bool isStopping() const;

    // Advances the walk by dt seconds (negative values count as 0) and writes the
    // twelve leg joints, both shoulder pitches, both shoulder yaws and both arm
    // rolls; the arm yaws and the neck keep what joints held. The first update
    // after restart that advances time begins the first moving step at once when
    // the desired velocity, within the set's limits, is not zero and no stop is
    // requested; otherwise the standing start's step on the spot comes first.
    void update(double dt, representations::NaoJoints& joints);

    korvane_lib::math::Pose2D getOdometry() const;

    // The steps of update: the plan of a new step when a period ends, one
    // pendulum coordinate at phase fraction ph between the step's start and end
    // values, and the pose of both feet and the arms for a centre-of-mass
    // position at phase ph.
    void computeNewStep();
    double getCoM(double ph, double start, double end) const;
    void computeTorsoToAttainCoM(double ph, double comX, double comY, representations::NaoJoints& joints);

    // Pose p seen from frame f, and pose p given in frame f expressed in f's parent.
    static korvane_lib::math::Pose2D poseRelative(const korvane_lib::math::Pose2D& p,
                                                  const korvane_lib::math::Pose2D& f);
    static korvane_lib::math::Pose2D poseGlobal(const korvane_lib::math::Pose2D& p,
                                                const korvane_lib::math::Pose2D& f);

    // Read-only views of the walk state (support-foot frame).
    bool isLeftSwing() const { return leftSwing; }
    int getStopState() const { return stopState; }
    double getPhaseTime() const { return phaseTime; }
    double getTZmp() const { return tZmp; }
    const korvane_lib::math::Pose2D& getTorso() const { return torso; }
    const korvane_lib::math::Pose2D& getTorsoStart() const { return torsoStart; }
    const korvane_lib::math::Pose2D& getTorsoEnd() const { return torsoEnd; }
    const korvane_lib::math::Pose2D& getSwingStart() const { return swingStart; }
    const korvane_lib::math::Pose2D& getSwingEnd() const { return swingEnd; }
    // The swing foot of the latest update.
    const korvane_lib::math::Pose2D& getSwingFoot() const { return swingFoot; }
    const korvane_lib::math::Pose2D& getStepVelocity() const { return stepVelocity; }
    const korvane_lib::math::Pose2D& getDesiredVelocity() const { return desiredVelocity; }

    // Reads the "walk" node: its leaves "normal" and "precise" fill the two static
    // sets, a leaf "current" this engine's own record; other children are skipped.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

    // Stores the walk keys found among the direct entries of one leaf's content
    // into the record, in file order (so the last of duplicate keys wins). Other
    // entries are ignored and absent keys leave their field unchanged. Values are
    // converted as std::stod converts them; a value that is not a number raises
    // std::invalid_argument, one too large std::out_of_range, with a message that
    // names the file (the content's own value text) and the key.
    template <typename Content>
    static void readWalkParams(Content& content, OmnidirectionalWalkZMPParams& params);

    static constexpr double GRAVITY = 9.80665;
    // Left shoulder yaw and left arm roll while walking (the right arm mirrors them).
    static constexpr double DEFAULT_LEFT_SHOULDER_YAW_OFFSET = 0.3490658503988659;
    static constexpr double DEFAULT_LEFT_ARM_ROLL_OFFSET = -1.5707963267948966;

private:
    double swingFraction(double ph) const;
    double liftFraction(double ph) const;

    bool leftSwing;
    korvane_lib::math::Pose2D torso;
    double gravity;
    int stopState;
    OmnidirectionalWalkZMPParams params;
    InverseKinematics* inverseKinematics;
    RobotPhysicalParameters robot;
    double tZmp;
    korvane_lib::math::Pose2D swingStart;
    korvane_lib::math::Pose2D swingEnd;
    korvane_lib::math::Pose2D torsoStart;
    korvane_lib::math::Pose2D torsoEnd;
    double phaseTime;
    korvane_lib::math::Pose2D desiredVelocity;
    korvane_lib::math::Pose2D stepVelocity;
    korvane_lib::math::Pose2D previousTorso;
    korvane_lib::math::Pose2D odometry;
    korvane_lib::math::Pose2D swingFoot;
    // True from restart until the first update that advances time.
    bool standingStart;
};

template <typename Content, typename Key>
void OmnidirectionalWalkZMP::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    if (!parameter.hasChild())
        return;
    for (auto& child : parameter.getChildren()) {
        OmnidirectionalWalkZMPParams* target = nullptr;
        if (child.first == "current")
            target = &params;
        else if (child.first == "normal")
            target = &OmnidirectionalWalkZMPParams::normalParams;
        else if (child.first == "precise")
            target = &OmnidirectionalWalkZMPParams::preciseParams;
        if (target != nullptr)
            readWalkParams(child.second->getContent(), *target);
    }
}

template <typename Content>
void OmnidirectionalWalkZMP::readWalkParams(Content& content, OmnidirectionalWalkZMPParams& params) {
    for (auto& entry : content) {
        const std::string& key = entry.first;
        double* field = nullptr;
        if (key == "period")
            field = &params.period;
        else if (key == "zCom")
            field = &params.zCom;
        else if (key == "zStep")
            field = &params.zStep;
        else if (key == "doubleSupportRatio")
            field = &params.doubleSupportRatio;
        else if (key == "ySeparation")
            field = &params.ySeparation;
        else if (key == "armsCompensationFactor")
            field = &params.armsCompensationFactor;
        else if (key == "swingLinearShare")
            field = &params.swingLinearShare;
        else if (key == "maxForwardSpeed")
            field = &params.maxForwardSpeed;
        else if (key == "maxBackwardSpeed")
            field = &params.maxBackwardSpeed;
        else if (key == "maxSidewaysSpeed")
            field = &params.maxSidewaysSpeed;
        else if (key == "maxTurnRate")
            field = &params.maxTurnRate;
        else if (key == "maxTurnRateChange")
            field = &params.maxTurnRateChange;
        else if (key == "leanFeedbackGain")
            field = &params.leanFeedbackGain;
        else if (key == "leanDeadband")
            field = &params.leanDeadband;
        else if (key == "leanFeedbackLimit")
            field = &params.leanFeedbackLimit;
        if (field != nullptr)
            *field = korvane_lib::utils::patterns::ParameterNumber::toDouble(content.data(), key, entry.second.data());
    }
}

} // namespace walking
} // namespace control

#endif
