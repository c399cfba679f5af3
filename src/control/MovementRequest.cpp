/*
 * Holds the movement type fixed at construction; getMovementType only reads it back.
 */
#include "control/MovementRequest.h"

namespace control {

MovementRequest::MovementRequest(MovementRequestType::MOVEMENT_REQUEST_TYPE movementType)
    : movementType(movementType) {}

MovementRequestType::MOVEMENT_REQUEST_TYPE MovementRequest::getMovementType() const {
    return movementType;
}

} // namespace control
