#include "decision_making/role/Role.h"

namespace decision_making::role {

void Role::execute(modeling::Modeling &modeling) {
    reset();
    behaveMovement(modeling);
    behaveSee(modeling);
    behaveSay(modeling);
}

void Role::reset() {
    sayMessage.reset();
    lookRequest.reset();
    movementRequest.reset();
    beamRequest.reset();
}

std::shared_ptr<std::string> Role::getSayMessage() {
    return sayMessage;
}

std::shared_ptr<control::LookRequest> Role::getLookRequest() {
    return lookRequest;
}

std::shared_ptr<control::MovementRequest> Role::getMovementRequest() {
    return movementRequest;
}

std::shared_ptr<tesmera_lib::math::Pose2D> Role::getBeamRequest() {
    return beamRequest;
}

void Role::behaveSee(modeling::Modeling &) {}

void Role::behaveSay(modeling::Modeling &) {}

} // namespace decision_making::role
