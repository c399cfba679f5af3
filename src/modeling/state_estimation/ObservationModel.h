#ifndef MODELING_STATE_ESTIMATION_OBSERVATIONMODEL_H
#define MODELING_STATE_ESTIMATION_OBSERVATIONMODEL_H

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "modeling/state_estimation/LandmarkObservation.h"
#include "modeling/state_estimation/Particle.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/geometry/Line2D.h"
#include "tesmera_lib/math/Pose2D.h"

namespace modeling {
namespace state_estimation {

// Log-likelihood of the cycle's observations for one particle. A seen
// landmark (distance d, bearing b) scores
//     -(D - d)^2 / distanceVariance - 2 (1 - cos e) / angleVariance,
// D the distance and e the bearing error the particle expects; 0 is the best
// score. 2 (1 - cos e), the squared chord between the seen and the expected
// direction, is e^2 within 0.3 % for the errors that matter (up to 10
// degrees) and keeps growing up to 180 degrees; it needs no arc tangent,
// which makes scoring several times faster. A seen line is scored as two point landmarks, its end points, placed
// on the field line it matches best.
//
// The line matching is prepared once per cycle against the pose estimate
// (updateWithEstimate), so scoring a particle then costs two landmark terms
// per field line in view and seen line, and allocates nothing.
//
// Lines are in the robot's root frame (x forward, y left, metres); poses and
// landmark positions in the field frame.
class ObservationModel {
public:
    // Sizes of the per-cycle tables: at most this many field lines in view
    // (the field has 11) and seen lines (the localizer passes a few). Seen
    // lines beyond the first MAX_SEEN_LINES are ignored, which bounds the
    // work per cycle.
    static constexpr std::size_t MAX_POSSIBLE_LINES = 30;
    static constexpr std::size_t MAX_SEEN_LINES = 30;
    // Half the field of view around the head's direction in which a field
    // line can be seen: 70 degrees.
    static constexpr double VIEW_HALF_ANGLE = 1.2217304763960306;
    // A seen line matches a field line only when at most 10 % longer.
    static constexpr double MAX_LENGTH_RATIO = 1.1;
    // A seen line is matched only with the field lines that pass within this
    // distance (m) of its end points as the estimate places them, unless no
    // field line does: the others explain it only for particles far from
    // the estimate, which the landmarks judge anyway. This keeps scoring to
    // one or two field lines per seen line.
    static constexpr double MATCH_GAP = 1.5;
    // Score of an observation nothing explains; exp of it is 0.
    static constexpr double IMPOSSIBLE = -1e308;

    // Variances of a seen landmark's distance (m^2) and bearing (rad^2).
    ObservationModel(double distanceVariance, double angleVariance);

    // Once per cycle, before any particle is scored: picks the field lines in
    // view from the estimate with the head turned by the neck yaw as perceived
    // (positive turns the head left), then places each seen line's end points
    // on each of them.
    void updateWithEstimate(const std::vector<tesmera_lib::geometry::Line2D> &lines,
                            const tesmera_lib::math::Pose2D &estimate, const representations::NaoJoints &joints);

    // Readies the cycle's landmarks for scoring many particles:
    // scorePreparedLandmarks then equals
    // calculateObservationLogProbabilityFromLandmarks with that list.
    void prepareLandmarks(const std::vector<LandmarkObservation> &landmarks);
    double scorePreparedLandmarks(const Particle &particle) const;
    // Sum of the landmark terms; IMPOSSIBLE for an empty list.
    double calculateObservationLogProbabilityFromLandmarks(const Particle &particle,
                                                           const std::vector<LandmarkObservation> &landmarks) const;
    // Sum over the seen lines (the same list as the last updateWithEstimate)
    // of the best match among the field lines in view; 0 for no line,
    // IMPOSSIBLE for a line that matches none.
    double calculateObservationLogProbabilityFromLines(const Particle &particle,
                                                       const std::vector<tesmera_lib::geometry::Line2D> &lines) const;
    double calculateObservationLogProbabilityFromOneLandmark(const Particle &particle,
                                                             const LandmarkObservation &landmark) const;
    // -20 for each landmark outside the +-60 degree sector ahead of the
    // particle: a landmark that should not have been seen.
    double calculateObservationLogProbabilityFromNegativeInfo(const Particle &particle,
                                                              const std::vector<LandmarkObservation> &landmarks) const;

    const std::vector<tesmera_lib::geometry::Line2D> &getFieldLines() const { return fieldLines; }
    // The field lines in view at the last updateWithEstimate, in field-line order.
    const std::vector<tesmera_lib::geometry::Line2D> &getPossibleLines() const { return possibleLines; }

private:
    // A landmark ready for scoring: known position (field frame), seen
    // distance and the seen direction as a unit vector (root frame).
    struct Beacon {
        double x = 0;
        double y = 0;
        double distance = 0;
        double cosBearing = 1;
        double sinBearing = 0;
    };
    using BeaconPair = std::pair<Beacon, Beacon>;
    static Beacon beaconOf(const LandmarkObservation &landmark);
    // The score of a beacon for a particle at (x, y) whose heading has the
    // given cosine and sine.
    double score(const Beacon &beacon, double x, double y, double cosHeading, double sinHeading) const;

    void calculatePossibleActualLines(const tesmera_lib::math::Pose2D &estimate, double neckYaw);
    void preComputeDistances(const std::vector<tesmera_lib::geometry::Line2D> &lines);
    void preComputeLandmarksUsingCurrentEstimation(const std::vector<tesmera_lib::geometry::Line2D> &lines,
                                                   const tesmera_lib::math::Pose2D &estimate);

    double distanceVariance;
    double angleVariance;
    // The landmarks of the last prepareLandmarks; the storage is kept.
    std::vector<Beacon> preparedLandmarks;
    std::vector<tesmera_lib::geometry::Line2D> fieldLines;
    // Capacity reserved for every field line, so the per-cycle refill never allocates.
    std::vector<tesmera_lib::geometry::Line2D> possibleLines;
    // Seen lines the tables were prepared for (at most MAX_SEEN_LINES).
    std::size_t preparedSeenLines = 0;
    // [i][j]: length of seen line j / length of possible line i.
    std::array<std::array<double, MAX_SEEN_LINES>, MAX_POSSIBLE_LINES> lengthRatios{};
    // [i][j]: possible line i is a candidate match for seen line j (short
    // enough, and near enough unless no line is near).
    std::array<std::array<bool, MAX_SEEN_LINES>, MAX_POSSIBLE_LINES> candidates{};
    // [i][j]: seen line j's two end points as landmarks placed on possible line i.
    std::array<std::array<BeaconPair, MAX_SEEN_LINES>, MAX_POSSIBLE_LINES> lineLandmarks{};
};

} // namespace state_estimation
} // namespace modeling

#endif
