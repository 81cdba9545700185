#ifndef CONTROL_CURRENT_MOVEMENT_ENDED_EVENT_H
#define CONTROL_CURRENT_MOVEMENT_ENDED_EVENT_H

#include <boost/statechart/event.hpp>

namespace control {

// Posted by a movement state when its movement has finished.
class CurrentMovementEndedEvent : public boost::statechart::event<CurrentMovementEndedEvent> {};

} // namespace control

#endif
