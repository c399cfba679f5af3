#ifndef MOTION_LAB_WAYPOINTWALK_H
#define MOTION_LAB_WAYPOINTWALK_H

#include <cstddef>
#include <optional>
#include <vector>

#include "TrialFigures.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// Walks the robot through waypoints one after the other with a
// proportional controller on its exact pose, as a behaviour would walk to a
// sequence of targets. Positions in metres in the frame of the poses given;
// velocities as the walk request takes them (psi rad/s, x and y m/s in the
// robot's frame).
class WaypointWalk {
public:
    // A waypoint counts as reached this close.
    static constexpr double REACHED = 0.15;

    // The first waypoint is where the walk starts: it heads for the second.
    WaypointWalk(std::vector<tesmera_lib::math::Vector2<double>> waypoints, double topSpeed);

    // Takes the newest pose: moves on once the next waypoint is reached, and
    // gives the velocity to ask for now, or nothing once the last waypoint
    // is reached.
    std::optional<tesmera_lib::math::Pose2D> steer(const PoseSample &pose);

    bool finished() const { return next >= path.size(); }
    // Waypoints reached so far, the start not counted.
    int reached() const { return static_cast<int>(next) - 1; }
    const std::vector<tesmera_lib::math::Vector2<double>> &waypoints() const { return path; }

    // The walk velocity towards the target from the pose: on the spot while
    // facing far off it, straight on otherwise, and without turning once
    // near (the bearing of a near target swings wildly).
    static tesmera_lib::math::Pose2D approach(const PoseSample &pose, const tesmera_lib::math::Vector2<double> &target,
                                              double topSpeed);

private:
    std::vector<tesmera_lib::math::Vector2<double>> path;
    double topSpeed;
    std::size_t next = 1;
};

// The corners of a square of side `side` ahead and to the left of the
// pose, starting and ending at it.
std::vector<tesmera_lib::math::Vector2<double>> squareWaypoints(const tesmera_lib::math::Pose2D &start, double side);

// About 30 m across the field in our field frame: from our half through the
// centre circle into the other half, then across the front of the opponent
// goal. The robot starts on the first waypoint facing ACROSS_THE_FIELD_HEADING.
std::vector<tesmera_lib::math::Vector2<double>> acrossTheFieldWaypoints();
constexpr double ACROSS_THE_FIELD_HEADING = 0.0;

} // namespace motion_lab

#endif
