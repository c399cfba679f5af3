#ifndef MODELING_SELFMODEL_H
#define MODELING_SELFMODEL_H

#include <vector>

#include "modeling/NumericalGuard.h"
#include "modeling/state_estimation/Localizer.h"
#include "representations/NaoJoints.h"
#include "representations/Self.h"
#include "tesmera_lib/math/Pose2D.h"

namespace modeling {

class FieldDescription;

// Where the agent stands on the field: the self-localisation's estimate,
// published as the Self record that decision making reads.
class SelfModel {
public:
    static constexpr int NUMBER_OF_PARTICLES = 300;

    explicit SelfModel(const FieldDescription &field);
    virtual ~SelfModel() = default;

    // One cycle of the localizer with this cycle's seen landmarks and lines
    // (root frame), the walk's odometry and the joints; then publishes its
    // estimate. An estimate that is not finite starts the localizer afresh.
    void update(const std::vector<const perception::VisibleFlag *> &flags,
                const std::vector<const perception::VisibleGoalPost *> &goalPosts,
                const std::vector<const perception::VisibleLine *> &lines,
                const tesmera_lib::math::Pose2D &odometry, const representations::NaoJoints &joints);
    // Redraws the particles around a pose known from outside (a beam).
    void resetLocalizer(const tesmera_lib::math::Pose2D &mean, const tesmera_lib::math::Pose2D &standardDeviation);
    // Forgets where the agent is: the particles spread over the whole field.
    void resetLocalizer();
    const state_estimation::Localizer &getLocalizer() const { return localizer; }

    // Publishes an estimate of the own pose (field frame). One that is not
    // finite is not published: the last sound pose stays, one line goes to
    // standard error, and false tells the caller to start its estimate
    // afresh.
    bool publishEstimate(const tesmera_lib::math::Pose2D &estimate);

    representations::Self &getObject() { return self; }
    const representations::Self &getObject() const { return self; }

private:
    state_estimation::Localizer localizer;
    representations::Self self;
    NumericalGuard poseGuard{"own pose estimate"};
};

} // namespace modeling

#endif
