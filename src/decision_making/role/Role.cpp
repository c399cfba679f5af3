/*
 * Drives one player's cycle through the shared outputs. execute empties them, then lets the
 * subclass pick a movement, then looks (possibly replacing the movement with a turn on the spot)
 * and finally fills the team message. say runs only the last step.
 */
#include "decision_making/role/Role.h"

#include "control/WalkRequest.h"
#include "modeling/Modeling.h"

namespace decision_making::role {

void Role::execute(modeling::Modeling &modeling) {
    // Emptying first means an output that no step sets this cycle stays empty instead of carrying
    // last cycle's request.
    reset();
    behaveMovement(modeling);
    // Runs after behaveMovement so that the lost-ball turn overrides whatever movement was chosen.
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

void Role::behaveSee(modeling::Modeling &modeling) {
    look(modeling);
    if (!modeling.getWorldModel().getBall().isRelevant()) {
        // Lost the ball: turn on the spot while the head sweeps.
        movementRequest =
            std::make_shared<control::WalkRequest>(tesmera_lib::math::Pose2D(LOST_BALL_TURN_RATE, 0.0, 0.0));
    }
}

void Role::look(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    // A ball tracked but beyond 1.5 m leaves the head to active vision.
    if (isBallTracked(world) && world.getDistanceSelfToBall() > behavior::FocusBall::MAX_FOCUS_DISTANCE) {
        behavior::ActiveVision &vision = factory.getActiveVision();
        vision.behave(modeling);
        lookRequest = vision.getLookRequest();
    } else {
        // Near the ball the head stays on it, so that the kick sees it every
        // cycle; a ball not seen for a while is swept for.
        behavior::FocusBall &focus = factory.getFocusBall();
        focus.behave(modeling);
        lookRequest = focus.getLookRequest();
    }
}

bool Role::isBallTracked(const modeling::WorldModel &world) {
    // The age bound is inclusive: a ball exactly MAX_FOCUS_AGE old still counts as tracked.
    return world.getBall().isRelevant() && world.getBall().getAge(world.getTime()) <= behavior::FocusBall::MAX_FOCUS_AGE;
}

void Role::behaveSay(modeling::Modeling &modeling) {
    behavior::Say &say = factory.getSay();
    say.behave(modeling);
    sayMessage = say.getSayMessage();
}

std::shared_ptr<std::string> Role::say(modeling::Modeling &modeling) {
    // Only the message is cleared; the other three outputs keep their earlier values.
    sayMessage.reset();
    behaveSay(modeling);
    return sayMessage;
}

} // namespace decision_making::role
