/*
 * Turns a track from the robot's frame into the field frame by the own heading, adds the own
 * translation to the position only, and checks that the result is finite.
 */
#include "modeling/FieldTrack.h"

#include <cmath>

#include "representations/FinitePose.h"

namespace modeling {

using tesmera_lib::math::Pose2D;

FieldTrack FieldTrack::of(const Pose2D &selfPose, const Pose2D &localPosition, const Pose2D &localVelocity) {
    const double c = std::cos(selfPose.psi);
    const double s = std::sin(selfPose.psi);
    FieldTrack track;
    track.position = Pose2D(selfPose.psi + localPosition.psi,
                            selfPose.translationX + localPosition.translationX * c - localPosition.translationY * s,
                            selfPose.translationY + localPosition.translationX * s + localPosition.translationY * c);
    // The velocity is only rotated, not shifted, and its psi is set to 0; e.g. heading pi/2 turns
    // a local (1, 0) into (0, 1).
    track.velocity = Pose2D(0.0, localVelocity.translationX * c - localVelocity.translationY * s,
                            localVelocity.translationX * s + localVelocity.translationY * c);
    return track;
}

bool FieldTrack::isFinite() const {
    return representations::isFinitePose(position) && representations::isFinitePose(velocity);
}

} // namespace modeling
