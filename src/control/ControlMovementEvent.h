#ifndef CONTROL_CONTROL_MOVEMENT_EVENT_H
#define CONTROL_CONTROL_MOVEMENT_EVENT_H

#include <boost/statechart/event.hpp>

namespace control {

// One control step of the active state.
class ControlMovementEvent : public boost::statechart::event<ControlMovementEvent> {};

} // namespace control

#endif
