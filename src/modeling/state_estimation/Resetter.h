#ifndef MODELING_STATE_ESTIMATION_RESETTER_H
#define MODELING_STATE_ESTIMATION_RESETTER_H

#include <cstddef>
#include <vector>

#include "modeling/FieldDescription.h"
#include "modeling/state_estimation/LandmarkObservation.h"
#include "modeling/state_estimation/Particle.h"
#include "tesmera_lib/geometry/Line2D.h"
#include "tesmera_lib/math/MathUtils.h"
#include "tesmera_lib/math/Vector2.h"

namespace modeling {
namespace state_estimation {

// Sensor reset of the localizer: after resampling, each particle is, with a
// given probability, replaced by a pose computed directly from the cycle's
// observations, so the filter recovers once its particles have lost the true
// pose (kidnapping, beaming, falls). Poses come from two landmarks (two
// distance circles), three or more (bearing triangulation and circles), or
// one corner flag with the two field lines that meet at it.
//
// Every draw, the discrete choices included, comes from the shared random
// engine, so a run is reproducible. Observation noise is added to copies of
// the observations. A reset that has no answer (circles that do not meet,
// aligned bearings, lines that cannot form a corner) leaves the particle as
// it is; a reset particle keeps its weight. Lines are in the robot's root
// frame; the field description is borrowed and read for the current side.
class Resetter {
public:
    using Point = tesmera_lib::math::Vector2<double>;

    // Standard deviations of a seen landmark's distance (m) and bearing (rad).
    Resetter(const FieldDescription &field, double sigmaDistance, double sigmaAngle);

    // Per cycle: one flag with two lines that come within 3 m of each other
    // uses the corner reset, exactly two landmarks the two-landmark reset,
    // three or more the three-landmark reset on three of them drawn anew for
    // each particle (landmarks is reordered in place); anything else resets
    // nothing. Each particle is reset with the given probability.
    void sensorReset(std::vector<Particle> &particles, std::vector<LandmarkObservation> &landmarks,
                     const std::vector<tesmera_lib::geometry::Line2D> &lines, double probability);

    // Where the two distance circles meet: the point nearer the field centre
    // when both landmarks share a border, else either at random.
    void computeParticleResetWithTwoLandmarks(Particle &particle, LandmarkObservation a, LandmarkObservation b);
    // The mean of the three pairwise circle intersections nearest to the
    // position the bearings triangulate, plus noise.
    void computeParticleResetWithThreeLandmarks(Particle &particle, LandmarkObservation a, LandmarkObservation b,
                                                LandmarkObservation c);
    // From a corner flag and the two field lines seen meeting at it: the
    // distances to the goal line and the touch line place the robot from the
    // corner, the flag's bearing gives the heading. Works for any corner from
    // either half; which seen line is which follows from the sense in which
    // they turn around the corner.
    void computeParticleResetWithOneLandmark(Particle &particle, LandmarkObservation flag,
                                             const tesmera_lib::geometry::Line2D &first,
                                             const tesmera_lib::geometry::Line2D &second);
    // The particle at position, heading the circular mean of the headings a
    // and b imply from there.
    void makeResettedParticle(Particle &particle, const Point &position, const LandmarkObservation &a,
                              const LandmarkObservation &b) const;

    // False (p1, p2 untouched) when the circles do not meet or share their
    // centre; otherwise the two points, equal when the circles touch. Going
    // from c1 to c2, p1 lies on the right and p2 on the left.
    static bool computeTwoCirclesIntersection(const Point &c1, double r1, const Point &c2, double r2, Point &p1,
                                              Point &p2);
    // The intersection point nearer to reference (p2 on a tie).
    static bool computeClosestCircleIntersection(const Point &c1, double r1, const Point &c2, double r2,
                                                 const Point &reference, Point &point);

private:
    // Uniform in [0, count).
    std::size_t drawIndex(std::size_t count);
    // Where the bearings of three landmarks place the robot, with b as
    // reference; false when they cannot (aligned bearings, the robot on the
    // circle through the three landmarks).
    static bool triangulate(const LandmarkObservation &a, const LandmarkObservation &b, const LandmarkObservation &c,
                            Point &position);

    const FieldDescription &fieldDescription;
    tesmera_lib::math::UniformRandomGenerator uniformGenerator;
    tesmera_lib::math::NormalRandomGenerator distanceNoise;
    tesmera_lib::math::NormalRandomGenerator angleNoise;
};

} // namespace state_estimation
} // namespace modeling

#endif
