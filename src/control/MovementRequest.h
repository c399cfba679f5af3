#ifndef CONTROL_MOVEMENTREQUEST_H
#define CONTROL_MOVEMENTREQUEST_H

namespace control {

class MovementRequestType {
public:
    enum MOVEMENT_REQUEST_TYPE : int {
        WALK = 0,
        KICK = 1,
        KEYFRAME = 2,
    };
};

// What decision making asks the body to do; one request per cycle, handed to
// control in shared ownership.
class MovementRequest {
public:
    explicit MovementRequest(MovementRequestType::MOVEMENT_REQUEST_TYPE movementType);
    virtual ~MovementRequest() = default;

    MovementRequestType::MOVEMENT_REQUEST_TYPE getMovementType() const;

private:
    MovementRequestType::MOVEMENT_REQUEST_TYPE movementType;
};

} // namespace control

#endif
