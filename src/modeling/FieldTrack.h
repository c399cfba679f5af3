#ifndef MODELING_FIELDTRACK_H
#define MODELING_FIELDTRACK_H

#include "tesmera_lib/math/Pose2D.h"

namespace modeling {

// A tracked object's position and velocity in the robot's frame, carried
// into the field frame with the own pose (m, m/s; the position keeps the own
// heading as its psi).
struct FieldTrack {
    tesmera_lib::math::Pose2D position;
    tesmera_lib::math::Pose2D velocity;

    static FieldTrack of(const tesmera_lib::math::Pose2D &selfPose, const tesmera_lib::math::Pose2D &localPosition,
                         const tesmera_lib::math::Pose2D &localVelocity);
    bool isFinite() const;
};

} // namespace modeling

#endif
