#ifndef CONTROL_CONTROL_IMPL_H
#define CONTROL_CONTROL_IMPL_H

#include "control/Control.h"
#include "control/ControlStateMachine.h"
#include "korvane_lib/math/Pose2D.h"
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

// The motion-control stage. For now it owns the movement state machine (which
// receives the walk, kick and keyframe configuration) and answers every cycle
// with zero joint speed commands; movements and the joint servo come with
// motion control.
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

    ControlStateMachine& getStateMachine();

    // Reads the "control" node: its child "stateMachine" goes to the state
    // machine; other children are skipped and a node without children changes nothing.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

private:
    ControlStateMachine stateMachine;
    representations::NaoJoints jointsTargets;
    representations::NaoJoints jointsCommands;
    representations::RobotType::ROBOT_TYPE robotType;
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
