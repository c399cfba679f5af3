/*
 * Runs the particle localizer each cycle and passes its pose to the Self record through a
 * numerical guard. A non-finite estimate is withheld and the particles are scattered again. The
 * two reset overloads redraw the particles around a given pose or over the whole field.
 */
#include "modeling/SelfModel.h"

#include "representations/FinitePose.h"

namespace modeling {

SelfModel::SelfModel(const FieldDescription &field) : localizer(field, NUMBER_OF_PARTICLES) {}

void SelfModel::update(const std::vector<const perception::VisibleFlag *> &flags,
                       const std::vector<const perception::VisibleGoalPost *> &goalPosts,
                       const std::vector<const perception::VisibleLine *> &lines,
                       const tesmera_lib::math::Pose2D &odometry, const representations::NaoJoints &joints) {
    localizer.update(flags, goalPosts, lines, odometry, joints);
    // On a rejected estimate the Self record keeps its last sound pose, and the particles start
    // over so the next cycle does not build on the non-finite state.
    if (!publishEstimate(localizer.getPoseEstimate())) {
        localizer.resetParticles();
    }
}

void SelfModel::resetLocalizer(const tesmera_lib::math::Pose2D &mean,
                               const tesmera_lib::math::Pose2D &standardDeviation) {
    localizer.reset(mean, standardDeviation);
}

bool SelfModel::publishEstimate(const tesmera_lib::math::Pose2D &estimate) {
    // The guard is told only whether all components are finite; its answer alone decides
    // publication.
    if (!poseGuard.accept(representations::isFinitePose(estimate))) {
        return false;
    }
    self.setPosition(estimate);
    return true;
}

void SelfModel::resetLocalizer() {
    localizer.resetParticles();
}

} // namespace modeling
