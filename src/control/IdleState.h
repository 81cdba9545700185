#ifndef CONTROL_IDLE_STATE_H
#define CONTROL_IDLE_STATE_H

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/simple_state.hpp>

#include "control/ControlMovementEvent.h"
#include "control/ControlStateMachine.h"
#include "control/IControlSystem.h"
#include "control/SetMovementEvent.h"

namespace control {

// No movement runs; the robot holds the standing pose (one smoothing move from
// the measured pose per step). A movement request starts its movement at once.
class IdleState : public boost::statechart::simple_state<IdleState, ControlStateMachine>, public IControlSystem {
public:
    using reactions = boost::mpl::list<boost::statechart::custom_reaction<SetMovementEvent>,
                                       boost::statechart::custom_reaction<ControlMovementEvent>>;

    boost::statechart::result react(const SetMovementEvent& event);
    boost::statechart::result react(const ControlMovementEvent& event);
    void control(perception::Perception& perception) override;
};

} // namespace control

#endif
