#ifndef CONTROL_WALK_MOVEMENT_STATE_H
#define CONTROL_WALK_MOVEMENT_STATE_H

#include <memory>

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/simple_state.hpp>
#include <boost/statechart/transition.hpp>

#include "control/ControlMovementEvent.h"
#include "control/ControlStateMachine.h"
#include "control/CurrentMovementEndedEvent.h"
#include "control/IControlMovementSystem.h"
#include "control/SetMovementEvent.h"
#include "control/WalkRequest.h"

namespace control {

class IdleState;

// Walking. A new walk request changes the velocity (and, with another walk
// mode, restarts the walk with a smooth move into its start pose); any other
// request makes the walk stop, and the state ends once the engine has stopped;
// a get-up from the ground (the robot has fallen) ends the walk at once and
// starts in the same cycle.
class WalkMovementState : public boost::statechart::simple_state<WalkMovementState, ControlStateMachine>,
                          public IControlMovementSystem {
public:
    using reactions = boost::mpl::list<boost::statechart::custom_reaction<SetMovementEvent>,
                                       boost::statechart::custom_reaction<ControlMovementEvent>,
                                       boost::statechart::transition<CurrentMovementEndedEvent, IdleState>>;

    boost::statechart::result react(const SetMovementEvent& event);
    boost::statechart::result react(const ControlMovementEvent& event);
    void control(perception::Perception& perception) override;
    bool hasFinished() override;

private:
    std::shared_ptr<WalkRequest> walkRequest;
};

} // namespace control

#endif
