/*
 * A walk request stores a velocity and a walk mode, choosing the mode from the sideways speed when
 * none is given. It passes the velocity to the walk engine it is lent.
 */
#include "control/WalkRequest.h"

#include <cmath>

#include "control/walking/OmnidirectionalWalkZMP.h"
#include "utils/PoseGuard.h"

namespace control {

WalkRequest::WalkRequest(const tesmera_lib::math::Pose2D &velocity, WalkMode walkMode)
    : MovementRequest(MovementRequestType::WALK), velocity(velocity), walkMode(walkMode) {
    utils::isPose2DNotANumber(velocity);
}

WalkRequest::WalkRequest(const tesmera_lib::math::Pose2D &velocity)
    : MovementRequest(MovementRequestType::WALK), velocity(velocity) {
    // The velocity is checked before the mode is derived from it.
    utils::isPose2DNotANumber(velocity);
    walkMode = decideWalkMode(velocity);
}

WalkMode WalkRequest::getWalkMode() const {
    return walkMode;
}

void WalkRequest::setWalkInput(WalkInputDataSetter &setter) {
    setter.getFlag() = false;
    setter.getWalkEngine().setDesiredVelocity(velocity);
}

const tesmera_lib::math::Pose2D &WalkRequest::getVelocity() const {
    return velocity;
}

WalkMode WalkRequest::decideWalkMode(const tesmera_lib::math::Pose2D &velocity) {
    // With SMALL_VY at 0.09, vy 0.05 gives SPRINT, while vy -0.1 or exactly 0.09 gives TURN.
    return std::fabs(velocity.translationY) < SMALL_VY ? WalkMode::SPRINT : WalkMode::TURN;
}

} // namespace control
