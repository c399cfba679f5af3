#ifndef MODELING_STATE_ESTIMATION_PARTICLE_H
#define MODELING_STATE_ESTIMATION_PARTICLE_H

#include "tesmera_lib/math/Pose2D.h"

namespace modeling {
namespace state_estimation {

// One hypothesis of the localizer: a pose in the field frame and its weight.
// The weight is set by the localizer before it is read.
class Particle {
public:
    Particle() = default;
    explicit Particle(const tesmera_lib::math::Pose2D &pose) : pose(pose) {}

    const tesmera_lib::math::Pose2D &getPose() const { return pose; }
    void setPose(const tesmera_lib::math::Pose2D &newPose) { pose = newPose; }
    double getWeight() const { return weight; }
    void setWeight(double newWeight) { weight = newWeight; }

private:
    tesmera_lib::math::Pose2D pose;
    double weight = 0.0;
};

} // namespace state_estimation
} // namespace modeling

#endif
