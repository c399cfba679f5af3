/*
 * Each ball setter funnels its pose through assignIfFinite, so a pose with any NaN or infinite
 * entry is dropped and the old value stays; the returned flag is ignored.
 */
#include "representations/Ball.h"

#include "representations/FinitePose.h"

namespace representations {

void Ball::setPosition(const tesmera_lib::math::Pose2D &pose) {
    assignIfFinite(position, pose);
}

void Ball::setLocalPosition(const tesmera_lib::math::Pose2D &pose) {
    assignIfFinite(localPosition, pose);
}

void Ball::setVelocity(const tesmera_lib::math::Pose2D &pose) {
    assignIfFinite(velocity, pose);
}

void Ball::setLocalVelocity(const tesmera_lib::math::Pose2D &pose) {
    assignIfFinite(localVelocity, pose);
}

} // namespace representations
