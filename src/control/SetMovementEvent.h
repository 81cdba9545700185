/*
 * Carries a shared movement request into the control state machine, where WalkMovementState reads
 * it back in its reaction; an event holding an empty pointer is discarded there without changing
 * the walk.
 */
#ifndef CONTROL_SET_MOVEMENT_EVENT_H
#define CONTROL_SET_MOVEMENT_EVENT_H

#include <memory>
#include <utility>

#include <boost/statechart/event.hpp>

#include "control/MovementRequest.h"

namespace control {

// The movement request of the cycle.
class SetMovementEvent : public boost::statechart::event<SetMovementEvent> {
public:
    explicit SetMovementEvent(std::shared_ptr<MovementRequest> request) : request(std::move(request)) {}

    const std::shared_ptr<MovementRequest>& getRequest() const { return request; }

private:
    std::shared_ptr<MovementRequest> request;
};

} // namespace control

#endif
