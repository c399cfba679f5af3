#ifndef MODELING_STATE_ESTIMATION_LOCALIZER_H
#define MODELING_STATE_ESTIMATION_LOCALIZER_H

#include <vector>

#include "modeling/state_estimation/LandmarkObservation.h"
#include "modeling/state_estimation/LocalizerParams.h"
#include "modeling/state_estimation/ObservationModel.h"
#include "modeling/state_estimation/OdometryModel.h"
#include "modeling/state_estimation/Particle.h"
#include "modeling/state_estimation/Resetter.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/geometry/Line2D.h"
#include "tesmera_lib/math/MathUtils.h"
#include "tesmera_lib/math/Pose2D.h"

namespace perception {
class VisibleFlag;
class VisibleGoalPost;
class VisibleLine;
} // namespace perception

namespace modeling {

class FieldDescription;

namespace state_estimation {

// The agent's own field pose (field frame: x, y in m, heading in rad) from a
// particle filter of the augmented Monte Carlo kind. Each cycle the
// particles move by the walk's odometry, are weighted by how well they
// explain the seen corner flags, goal posts and field lines, are resampled,
// and some are replaced by poses computed straight from the observations
// when the recent likelihood falls below its long-term average (kidnap,
// beam, fall).
//
// Weights are computed in log space: the product of many small likelihoods
// would underflow to zero. When no particle explains the observations at
// all the weights fall back to uniform and the resetter acts at its full
// rate. No particle ever holds a pose that is not finite: observations that
// are not finite are left out, and so is odometry that is not.
//
// Every per-particle array is allocated at construction; an update
// allocates nothing once the observation lists have reached their size.
class Localizer {
public:
    Localizer(const FieldDescription &field, int numberOfParticles,
              const LocalizerParams &params = LocalizerParams::getDefaultLocalizerParams());
    virtual ~Localizer() = default;

    // One cycle with the objects seen this cycle, their positions already in
    // the root frame, and the walk's displacement since the last cycle (robot
    // frame). The joints give the head's yaw.
    void update(const std::vector<const perception::VisibleFlag *> &flags,
                const std::vector<const perception::VisibleGoalPost *> &goalPosts,
                const std::vector<const perception::VisibleLine *> &lines,
                const tesmera_lib::math::Pose2D &odometry, const representations::NaoJoints &joints);
    // The same with the observations already built: landmarks (reordered by
    // the resetter) and lines as selected by selectLines.
    void update(std::vector<LandmarkObservation> &landmarks, const std::vector<tesmera_lib::geometry::Line2D> &lines,
                const tesmera_lib::math::Pose2D &odometry, const representations::NaoJoints &joints);

    // Every particle drawn around mean with the given standard deviations.
    void reset(const tesmera_lib::math::Pose2D &mean, const tesmera_lib::math::Pose2D &standardDeviation);
    // Every particle drawn uniformly over the field.
    void resetParticles();
    void resetWeights();

    const tesmera_lib::math::Pose2D &getPoseEstimate() const { return poseEstimate; }
    const std::vector<Particle> &getParticles() const { return particles; }
    // The probability with which the last update let the resetter replace
    // each particle: high while the observations explain the particles
    // worse than they used to.
    double getResetProbability() const { return resetProbability; }

    // The lines the filter uses from those seen: the long ones (over 1.5 m
    // between their ends), or one long line and one short, or up to two
    // short lines when no long one is seen; none from three short lines or
    // more. Lines that are not finite are left out. At most 30 are kept.
    static void selectLines(const std::vector<tesmera_lib::geometry::Line2D> &seen,
                            std::vector<tesmera_lib::geometry::Line2D> &selected);
    // Low-variance resampling: particle j is taken once for every step of
    // size 1/M, starting at r/M, that falls into its share of the summed
    // weights. r is a draw from [0, 1).
    static void resample(const std::vector<Particle> &from, double r, std::vector<Particle> &to);

private:
    void weigh(const std::vector<LandmarkObservation> &landmarks,
               const std::vector<tesmera_lib::geometry::Line2D> &lines, const representations::NaoJoints &joints);
    void resample();
    void updateEstimate();

    const FieldDescription &field;
    LocalizerParams params;
    OdometryModel odometryModel;
    ObservationModel observationModel;
    Resetter resetter;
    int numberOfParticles;
    // Long- and short-term averages of the observations' total likelihood;
    // negative until the first observation.
    double wSlow = -1.0;
    double wFast = -1.0;
    static constexpr double ALPHA_SLOW = 0.01;
    static constexpr double ALPHA_FAST = 0.05;
    double resetProbability = 0.0;
    tesmera_lib::math::Pose2D poseEstimate;
    std::vector<Particle> particles;
    std::vector<Particle> resampled;
    std::vector<double> logWeights;
    std::vector<double> landmarkLogLikelihoods;
    std::vector<double> lineLogLikelihoods;
    // Per-cycle observation lists, kept so their storage is reused.
    std::vector<LandmarkObservation> landmarkObservations;
    std::vector<tesmera_lib::geometry::Line2D> seenLines;
    std::vector<tesmera_lib::geometry::Line2D> selectedLines;
    tesmera_lib::math::UniformRandomGenerator uniform;
};

} // namespace state_estimation
} // namespace modeling

#endif
