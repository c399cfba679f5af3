#ifndef MODELING_FIELDTRACK_H
#define MODELING_FIELDTRACK_H

#include "modeling/NumericalGuard.h"
#include "modeling/state_estimation/GroundTracker.h"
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

// Publishes a track into a ball or player record, in the robot's frame and
// in the field frame. An estimate that is not finite is kept back (the
// guard reports it): false, and the record stays as it was.
template <typename Record>
bool publishTrack(Record &record, const state_estimation::GroundTracker &track,
                  const tesmera_lib::math::Pose2D &selfPose, NumericalGuard &guard) {
    const tesmera_lib::math::Pose2D position = track.getPosition();
    const tesmera_lib::math::Pose2D velocity = track.getVelocity();
    const FieldTrack field = FieldTrack::of(selfPose, position, velocity);
    if (!guard.accept(track.isFinite() && field.isFinite())) {
        return false;
    }
    record.setLocalPosition(position);
    record.setPosition(field.position);
    record.setLocalVelocity(velocity);
    record.setVelocity(field.velocity);
    record.setRelevant(true);
    return true;
}

// A record whose track is lost keeps its last field position, seen from the
// own pose, standing still; it is relevant only while a teammate's report
// is believed.
template <typename Record>
void publishLost(Record &record, const tesmera_lib::math::Pose2D &selfPose, bool believingReport) {
    const tesmera_lib::math::Pose2D position = record.getPosition();
    const tesmera_lib::math::Pose2D local = tesmera_lib::math::globalToRelative(
        selfPose, tesmera_lib::math::Pose2D(0.0, position.translationX, position.translationY));
    record.setLocalPosition(tesmera_lib::math::Pose2D(0.0, local.translationX, local.translationY));
    record.setLocalVelocity(tesmera_lib::math::Pose2D());
    record.setVelocity(tesmera_lib::math::Pose2D());
    record.setRelevant(believingReport);
}

} // namespace modeling

#endif
