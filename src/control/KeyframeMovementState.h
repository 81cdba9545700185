#ifndef CONTROL_KEYFRAME_MOVEMENT_STATE_H
#define CONTROL_KEYFRAME_MOVEMENT_STATE_H

#include <memory>
#include <set>
#include <string>

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/simple_state.hpp>
#include <boost/statechart/transition.hpp>

#include "control/ControlMovementEvent.h"
#include "control/ControlStateMachine.h"
#include "control/CurrentMovementEndedEvent.h"
#include "control/IControlMovementSystem.h"
#include "control/KeyframeRequest.h"

namespace control {

class IdleState;

// Plays the requested keyframe page to its end; requests meanwhile are
// ignored. The page blends from the measured pose into its first step.
//
// A request for a page that is not loaded is ignored (one line on standard
// error the first time each such name is asked for) and the machine returns
// to idle, so a missing motion file cannot end the agent in the middle of a game.
class KeyframeMovementState : public boost::statechart::simple_state<KeyframeMovementState, ControlStateMachine>,
                              public IControlMovementSystem {
public:
    using reactions = boost::mpl::list<boost::statechart::custom_reaction<ControlMovementEvent>,
                                       boost::statechart::transition<CurrentMovementEndedEvent, IdleState>>;

    boost::statechart::result react(const ControlMovementEvent& event);
    void control(perception::Perception& perception) override;
    bool hasFinished() override;

private:
    std::shared_ptr<KeyframeRequest> keyframeRequest;
};

} // namespace control

#endif
