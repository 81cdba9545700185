#ifndef CONTROL_KEYFRAMEREQUEST_H
#define CONTROL_KEYFRAMEREQUEST_H

#include <string>

#include "control/MovementRequest.h"

namespace control {

// Play the keyframe page with the given name; inverted plays it mirrored
// left to right.
class KeyframeRequest : public MovementRequest {
public:
    KeyframeRequest(const std::string& name, bool inverted)
        : MovementRequest(MovementRequestType::KEYFRAME), name(name), inverted(inverted) {}
    ~KeyframeRequest() override = default;

    std::string getName() const { return name; }
    bool isInverted() const { return inverted; }

private:
    std::string name;
    bool inverted;
};

} // namespace control

#endif
