#ifndef CONTROL_MOVEMENTREQUEST_H
#define CONTROL_MOVEMENTREQUEST_H

// Kinds of movement that decision making can ask motion control for. The
// values are stored in the request and compared by the state machine.
namespace MovementRequestType {
enum MOVEMENT_REQUEST_TYPE {
    WALK = 0,
    KICK = 1,
    KEYFRAME = 2
};
}

namespace control {

// Base of every movement request. Requests are created by decision making and
// handed around as shared pointers; an empty pointer means "no request".
class MovementRequest {
public:
    explicit MovementRequest(MovementRequestType::MOVEMENT_REQUEST_TYPE movementType)
        : movementType(movementType) {}
    virtual ~MovementRequest() = default;

    int getMovementType() const { return movementType; }

private:
    int movementType;
};

} // namespace control

#endif
