#ifndef CONTROL_CONTROL_STATE_MACHINE_H
#define CONTROL_CONTROL_STATE_MACHINE_H

#include <memory>
#include <string>

#include <boost/statechart/state_machine.hpp>

#include "control/IControlSystem.h"
#include "control/MovementRequest.h"
#include "control/MovementSwitchSmoother.h"
#include "control/keyframe/KeyframePlayer.h"
#include "control/kick/KickZMP.h"
#include "control/kick/KickZMPParams.h"
#include "control/walking/InverseKinematics.h"
#include "control/walking/OmnidirectionalWalkZMP.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "perception/Perception.h"
#include "representations/NaoJoints.h"
#include "representations/RobotType.h"

namespace control {

class IdleState;

// The movement state machine: which engine produces the joint angles in each
// cycle and how one movement passes to the next. A movement starts only from
// idle; a walk asked for another movement first walks to a stop; a kick or a
// keyframe motion runs to its end and ignores every request meanwhile; a
// finished movement returns the machine to idle within the same step, and the
// next cycle with a request starts the next movement. Requests are not queued.
//
// Before a walk or a kick starts to move, the switch smoother brings the body
// from its measured pose to the engine's start pose, at most 10 degrees per
// cycle; keyframe pages blend into their first step themselves. Smoothing
// ends at the latest after MAX_SMOOTHING_CYCLES steps.
//
// In the idle state the machine holds the walk's standing pose. A step without
// a request (an empty one) asks a walk to stop like any other non-walk request
// and lets a running kick or keyframe motion go on.
class ControlStateMachine : public boost::statechart::state_machine<ControlStateMachine, IdleState>,
                            public IControlSystem,
                            public korvane_lib::utils::patterns::Configurable<ControlStateMachine> {
public:
    static constexpr double SMOOTHING_DONE = 0.0017453292519943296; // 0.1 degrees
    // Smoothing ends after this many steps even when the measured pose has not
    // come within SMOOTHING_DONE of the start pose (a body held by the ground
    // or a joint at its stop never gets there): 0.5 s.
    static constexpr int MAX_SMOOTHING_CYCLES = 25;

    explicit ControlStateMachine(representations::RobotType::ROBOT_TYPE robotType =
                                     static_cast<representations::RobotType::ROBOT_TYPE>(0));
    ~ControlStateMachine() override;

    ControlStateMachine(const ControlStateMachine&) = delete;
    ControlStateMachine& operator=(const ControlStateMachine&) = delete;

    void setMovementRequest(std::shared_ptr<MovementRequest> request);
    // One step: the active state's control step, then the events it posted;
    // finally the step's server time is remembered.
    void control(perception::Perception& perception) override;

    representations::NaoJoints& getJointsOutput();
    const std::shared_ptr<MovementRequest>& getCurrentRequest() const;
    perception::Perception& getPerception();
    double getLastTime() const;
    bool isSmoothing() const;
    void setSmoothing(bool smoothing);
    int getLastWalkMode() const;
    void setLastWalkMode(int mode);
    // Whether the body lies flat this cycle (torso tilted more than 60 degrees
    // from upright); a get-up motion that has plainly missed ends on it.
    bool isLyingFlat() const;
    void setLyingFlat(bool lyingFlat);

    // One smoothing step toward the engine's start pose (its output for an
    // elapsed time of 0); ends smoothing once the measured pose is within 0.1
    // degrees of it, neck aside.
    template <typename Engine>
    void smoothingStep(Engine& engine);
    void smooth(representations::NaoJoints& current, representations::NaoJoints& target);

    // The walk engine's update with the elapsed time into the joint output.
    void updateWalk(double elapsed);
    // The walk's torso displacement of this step; zero in a step in which the
    // walk engine did not move (idle, kick, keyframe motion, smoothing), so
    // that a finished walk's last step is not counted again and again.
    korvane_lib::math::Pose2D getWalkOdometry() const;

    // The standing pose: the normal walk's start pose (both feet below the
    // hips, knees bent to the walking height, arms down); the straight pose
    // while no usable walk parameters are configured. Computed once for a
    // parameter set and kept until the normal set changes.
    representations::NaoJoints getStandPose();
    // The idle step: joint output := one smoothing move from the measured pose
    // toward the standing pose, so that a robot without a movement stands
    // steadily (and the next walk starts from its own start pose).
    void holdStandPose();

    walking::OmnidirectionalWalkZMP& getWalkEngine();
    kick::KickZMP& getKickEngine();
    keyframe::KeyframePlayer& getKeyframePlayer();
    // The keyframe page this body type plays for a requested name: a loaded page
    // named name + "Type" + the body type (e.g. "standUpFromFrontType4") takes the
    // place of the common one, for motions whose timing differs between the bodies.
    std::string keyframePageFor(const std::string& name) const;

    enum class SupportFoot { NONE, LEFT, RIGHT };
    // The foot over which a keyframe motion begins by leaning the torso (both hip
    // rolls of its first step together beyond LEAN_HIP_ROLL; a positive roll
    // carries the torso to the right over a planted foot), mirrored for an
    // inverted request; NONE for a motion that starts between the feet, a
    // composite page or a page that is not loaded.
    SupportFoot keyframeSupportFoot(const std::string& name, bool inverted);
    static constexpr double LEAN_HIP_ROLL = 0.2;

    // Reads the "stateMachine" node: "walk" goes to the walk engine, "kick" to the
    // kick engine, "keyframe" to the keyframe player; other children are skipped.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

private:
    int robotType;
    bool smoothing;
    MovementSwitchSmoother smoother;
    walking::OmnidirectionalWalkZMPParams walkParams;
    perception::Perception* perception;
    kick::KickZMPParams kickParams;
    walking::RobotPhysicalParameters robot;
    std::unique_ptr<walking::InverseKinematics> walkInverseKinematics;
    std::unique_ptr<kick::KickZMP> kickEngine;
    std::unique_ptr<walking::OmnidirectionalWalkZMP> walkEngine;
    keyframe::KeyframePlayer keyframePlayer;
    double lastTime;
    int lastWalkMode;
    representations::NaoJoints jointsOutput;
    std::shared_ptr<MovementRequest> currentRequest;
    int smoothingCycles;
    bool walkUpdated;
    representations::NaoJoints standPose;
    walking::OmnidirectionalWalkZMPParams standPoseParams;
    bool standPoseValid;
    bool lyingFlat = false;

    void countSmoothingStep();
};

template <typename Content, typename Key>
void ControlStateMachine::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    if (!parameter.hasChild())
        return;
    // Children come in ascending key order: "keyframe", "kick", "walk".
    for (auto& child : parameter.getChildren()) {
        if (child.first == "walk") {
            walkEngine->setParameter(*child.second);
            // The keys of this body type's own walk leaf replace those of the
            // normal set.
            if (child.second->hasChild()) {
                auto& sets = child.second->getChildren();
                const auto own = sets.find("normalType" + std::to_string(robotType));
                if (own != sets.end())
                    walking::OmnidirectionalWalkZMP::readWalkParams(own->second->getContent(),
                                                                    walking::OmnidirectionalWalkZMPParams::normalParams);
            }
        } else if (child.first == "kick")
            kickEngine->setParameter(*child.second);
        else if (child.first == "keyframe")
            keyframePlayer.setParameter(*child.second);
    }
}

template <typename Engine>
void ControlStateMachine::smoothingStep(Engine& engine) {
    representations::NaoJoints current =
        perception->getAgentPerception().getNaoJoints() * representations::NaoJoints::getNaoDirectionsFixing();
    representations::NaoJoints start;
    engine.update(0.0, start);
    smoother.set(start);
    jointsOutput = smoother.smooth(current);
    if ((jointsOutput - current).lInfiniteNorm() < SMOOTHING_DONE)
        smoothing = false;
    else
        countSmoothingStep();
}

} // namespace control

#endif
