#ifndef CONTROL_KICK_MOVEMENT_STATE_H
#define CONTROL_KICK_MOVEMENT_STATE_H

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/simple_state.hpp>
#include <boost/statechart/transition.hpp>

#include "control/ControlMovementEvent.h"
#include "control/ControlStateMachine.h"
#include "control/CurrentMovementEndedEvent.h"
#include "control/IControlMovementSystem.h"

namespace control {

class IdleState;

// The ZMP kick: a smooth move into its start pose, then the kick to its end;
// requests meanwhile are ignored.
class KickMovementState : public boost::statechart::simple_state<KickMovementState, ControlStateMachine>,
                          public IControlMovementSystem {
public:
    using reactions = boost::mpl::list<boost::statechart::custom_reaction<ControlMovementEvent>,
                                       boost::statechart::transition<CurrentMovementEndedEvent, IdleState>>;

    boost::statechart::result react(const ControlMovementEvent& event);
    void control(perception::Perception& perception) override;
    bool hasFinished() override;
};

} // namespace control

#endif
