/*
 * Converts placements between our frame and the server's. For the right side, positions are
 * negated and headings turned by pi; otherwise only the heading is normalised.
 */
#include "FieldSide.h"

#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

using representations::PlaySide;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

Pose2D FieldSide::toServer(const Pose2D &ours, PlaySide::PLAY_SIDE side) {
    if (side != PlaySide::RIGHT) {
        return Pose2D(MathUtils::normalizeAngle(ours.psi), ours.translationX, ours.translationY);
    }
    return Pose2D(MathUtils::normalizeAngle(ours.psi + MathUtils::PI), -ours.translationX, -ours.translationY);
}

Vector2<double> FieldSide::toServer(const Vector2<double> &ours, PlaySide::PLAY_SIDE side) {
    // Vectors carry no heading, so the right side only negates them.
    return side == PlaySide::RIGHT ? -ours : ours;
}

} // namespace motion_lab
