/*
 * Stores another player's poses, accepting a pose only when assignIfFinite does; a rejected pose
 * leaves the old value.
 */
#include "representations/OtherPlayer.h"

#include "representations/FinitePose.h"

namespace representations {

OtherPlayer::OtherPlayer(const tesmera_lib::math::Pose2D &position, const tesmera_lib::math::Pose2D &velocity) {
    assignIfFinite(this->position, position);
    assignIfFinite(this->velocity, velocity);
}

void OtherPlayer::setPosition(const tesmera_lib::math::Pose2D &pose) {
    // Only an accepted position marks the player relevant; the constructor leaves relevant as
    // initialized.
    if (assignIfFinite(position, pose)) {
        relevant = true;
    }
}

void OtherPlayer::setLocalPosition(const tesmera_lib::math::Pose2D &pose) {
    assignIfFinite(localPosition, pose);
}

void OtherPlayer::setVelocity(const tesmera_lib::math::Pose2D &pose) {
    assignIfFinite(velocity, pose);
}

void OtherPlayer::setLocalVelocity(const tesmera_lib::math::Pose2D &pose) {
    assignIfFinite(localVelocity, pose);
}

} // namespace representations
