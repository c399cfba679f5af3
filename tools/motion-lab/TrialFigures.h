#ifndef MOTION_LAB_TRIALFIGURES_H
#define MOTION_LAB_TRIALFIGURES_H

#include <vector>

#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// One ground-truth reading of the robot: server time (s), field position of
// its head (m) and heading (rad, counter-clockwise from the field's x axis).
struct PoseSample {
    double time = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double heading = 0.0;

    tesmera_lib::math::Pose2D pose2D() const { return tesmera_lib::math::Pose2D(heading, x, y); }
};

// Figures are NaN where the samples cannot give them (too few, no time
// between them); the results print them as null.

// Heading change from sample `from` to sample `to`, in radians, counting
// whole turns: each step between neighbours is taken the short way round,
// so samples must come often enough that no step exceeds half a turn.
double headingChange(const std::vector<PoseSample> &samples, std::size_t from, std::size_t to);

// A walk measured over the samples from windowStart (server time) to the
// last one, in the frame of the robot at the window's first sample: the
// ramp-up before it does not count. Distance is over all samples. A window
// shorter than MIN_WINDOW_SECONDS gives no velocities: positions come in
// centimetres, and a robot that fell right after its ramp-up did not walk.
constexpr double MIN_WINDOW_SECONDS = 1.0;
struct WalkFigures {
    double achievedVx;      // m/s, forward in the window's start frame
    double achievedVy;      // m/s, to the left
    double speed;           // m/s, straight-line displacement over time
    double distance;        // m, first sample to last
    double turnRate;        // deg/s
    double headingDrift;    // deg, turned minus commanded over the window
    double lateralDrift;    // m, left of the commanded direction (all of the displacement if none was commanded)
    double measuredSeconds; // the window's length
};
WalkFigures walkFigures(const std::vector<PoseSample> &samples, double windowStart,
                        const tesmera_lib::math::Pose2D &commandedVelocity);

// Sum of the horizontal steps between neighbouring samples.
double pathLength(const std::vector<PoseSample> &samples);

// Largest horizontal distance of any sample from the polyline through the
// waypoints (a closed path repeats its first point at the end).
double maxDeviationFromPath(const std::vector<PoseSample> &samples,
                            const std::vector<tesmera_lib::math::Vector2<double>> &waypoints);

double distanceToSegment(const tesmera_lib::math::Vector2<double> &point, const tesmera_lib::math::Vector2<double> &a,
                         const tesmera_lib::math::Vector2<double> &b);

// Where a kick sent the ball: distance (m) on the ground and direction
// (deg) relative to the robot's heading, positive to the left. Below
// MIN_KICK_DISTANCE the ball has not been kicked and has no direction.
struct KickFigures {
    static constexpr double MIN_KICK_DISTANCE = 0.05;
    double distance;
    double direction;
};
KickFigures kickFigures(const tesmera_lib::math::Vector2<double> &ballBefore,
                        const tesmera_lib::math::Vector2<double> &ballAfter, double robotHeading);

} // namespace motion_lab

#endif
