#ifndef CONTROL_CONTROL_IMPL_H
#define CONTROL_CONTROL_IMPL_H

#include <memory>
#include <string>

#include "control/Control.h"
#include "control/ControlStateMachine.h"
#include "control/JointsController.h"
#include "korvane_lib/control/PController.h"
#include "control/LookRequest.h"
#include "control/MovementRequest.h"
#include "control/SetMovementEvent.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector3.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "representations/NaoJoints.h"
#include "representations/RobotType.h"

namespace perception {
class Perception;
}
namespace modeling {
class Modeling;
}
namespace decision_making {
class DecisionMaking;
}

namespace control {

// The motion-control stage. Each cycle it hands decision making's movement
// request to the movement state machine, turns the machine's joint angles into
// the server's joint convention, puts the look request on the neck, and servoes
// all 22 joints toward these targets. A cycle without a movement request does
// not step the machine and drives every joint but the neck toward 0.
class ControlImpl : public Control, public korvane_lib::utils::patterns::Configurable<ControlImpl> {
public:
    explicit ControlImpl(representations::RobotType::ROBOT_TYPE robotType);
    explicit ControlImpl(int robotType);
    ~ControlImpl() override;

    ControlImpl(const ControlImpl&) = delete;
    ControlImpl& operator=(const ControlImpl&) = delete;

    // The per-cycle entry, after decision making and before the action stage.
    void control(perception::Perception& perception, modeling::Modeling& modeling,
                 decision_making::DecisionMaking& decisionMaking);

    korvane_lib::math::Pose2D getWalkOdometry() override;
    representations::NaoJoints& getJointsCommands() override;
    bool getToeCommands(double& left, double& right) override;

    // Steps 2 to 5 of the cycle: the state machine with this cycle's request.
    void handleMovementRequest(std::shared_ptr<MovementRequest> request, perception::Perception& perception);
    // While the walk is the movement: both foot pitch targets corrected for the
    // torso's forward or backward lean by the walk set's gain (see
    // OmnidirectionalWalkZMPParams::leanFeedbackGain). The targets are in the
    // server's signs.
    void correctLean(const korvane_lib::math::Vector3<double>& filteredAcceleration);
    // The look request's pan and tilt as neck yaw and pitch targets.
    void handleLookRequest(const std::shared_ptr<LookRequest>& request);

    void updateKeyframeMotionPlayer(const std::string& folder);
    keyframe::KeyframePlayer& getKeyframePlayer();
    void setWalkingParameters(const walking::OmnidirectionalWalkZMPParams& params);

    ControlStateMachine& getStateMachine();
    representations::NaoJoints& getJointsTargets();

    // Gain of the joint servo: 1 rad/s for an error of 3.5 degrees.
    static constexpr double SERVO_GAIN = 16.37022271802352;

    // Lying flat by the filtered accelerometer: gravity read more than 60
    // degrees away from the torso's vertical axis; readings weaker than
    // MIN_GRAVITY_READING (m/s^2: falling, a knock) are not lying.
    static bool isLyingFlat(const korvane_lib::math::Vector3<double>& acceleration);
    static constexpr double MIN_GRAVITY_READING = 5.0;

    // Reads the "control" node: its child "stateMachine" goes to the state
    // machine; other children are skipped and a node without children changes nothing.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

private:
    ControlStateMachine stateMachine;
    representations::NaoJoints jointsTargets;
    std::unique_ptr<JointsController> jointsController;
    // The toes (body type 4) are held straight by the same servo: no motion
    // moves them, and a joint the agent never drives stays wherever a knock
    // has bent it (after a fall onto the front they can stay bent 30-40
    // degrees, and the front stand-up then fails every time).
    korvane_lib::control::PController toeControllers[2];
    bool toeCommandsValid = false;
};

template <typename Content, typename Key>
void ControlImpl::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    if (!parameter.hasChild())
        return;
    for (auto& child : parameter.getChildren()) {
        if (child.first == "stateMachine")
            stateMachine.setParameter(*child.second);
    }
}

} // namespace control

#endif
