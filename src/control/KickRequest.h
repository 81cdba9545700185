#ifndef CONTROL_KICKREQUEST_H
#define CONTROL_KICKREQUEST_H

#include "control/MovementRequest.h"

namespace control {

// A kick with the ZMP kick engine; it carries no data.
class KickRequest : public MovementRequest {
public:
    KickRequest() : MovementRequest(MovementRequestType::KICK) {}
    ~KickRequest() override = default;
};

} // namespace control

#endif
