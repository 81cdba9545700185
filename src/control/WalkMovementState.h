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
#include "control/KeyframeRequest.h"
#include "control/SetMovementEvent.h"
#include "control/WalkRequest.h"

namespace control {

class IdleState;

// Walking. A new walk request changes the velocity (and, with another walk
// mode, restarts the walk with a smooth move into its start pose); any other
// request makes the walk stop, and the state ends once the engine has stopped.
// Two requests end the walk at once and play from the same cycle: the
// goalkeeper's catch and a get-up from the ground (the robot has fallen).
// Another keyframe motion that is still asked for when the walk has stopped
// starts in the cycle the walk stops, not from idle in the next one.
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

    // A walk asked for a keyframe motion while its step speeds are below these
    // (m/s) stops without the two steps on the spot: at the end of the step that
    // lands the foot over which the motion begins to lean (any step for a motion
    // that starts between the feet). The torso then already swings toward that
    // foot, and a kick starts 0.1-0.3 s sooner; from these speeds the robot
    // stands on the spot.
    static constexpr double QUICK_STOP_FORWARD_SPEED = 0.25;
    static constexpr double QUICK_STOP_SIDEWAYS_SPEED = 0.2;
    // The time between two walk steps in whole server cycles. The server
    // writes its single-precision clock in steps of 0.01 s, and as the clock
    // drifts against those steps one cycle now and then reads 0.01 or 0.03 s.
    // Taken as read, that puts every later step boundary half a cycle off the
    // cycles: the motors then get another sequence of targets in each step,
    // and the walk falls into a slower, stumbling gait. A reading counts n
    // cycles from a quarter cycle below n to three quarters above (0.03 s is
    // one cycle, 0.05 s two), at least one; less than a quarter cycle is no
    // time.
    static double wholeCycles(double elapsed);

private:
    std::shared_ptr<WalkRequest> walkRequest;
    // The keyframe motion the walk stops for, if it was asked for first.
    std::shared_ptr<KeyframeRequest> keyframeRequest;
    // Whether the stop was asked for at the quick-stop speeds (decided once).
    bool quickStop = false;
    bool stopDecided = false;
    // The walk has stopped with a keyframe motion asked for: it takes over in the same cycle.
    bool handOver = false;
};

} // namespace control

#endif
