/*
 * Steers a walk through a list of waypoints. steer moves the index of the next waypoint on once
 * the pose is within REACHED of it, then asks approach for a velocity towards it. approach is a
 * proportional command on distance and bearing, clamped. The index starts at 1 because the first
 * waypoint is the start, so finished() turns true only after the last waypoint is reached.
 * squareWaypoints and acrossTheFieldWaypoints build waypoint lists for it.
 */
#include "WaypointWalk.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace motion_lab {

namespace {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// Within this distance of a waypoint the robot stops turning and steps
// straight onto it.
const double NEAR_WAYPOINT = 0.4;
// Facing farther off than this, the robot turns on the spot first.
const double WALK_BEARING = 0.35;
// The gains turn metres into m/s and radians into rad/s. The limits cap the result whatever
// topSpeed is, and the sideways limit only applies near a waypoint.
const double DISTANCE_GAIN = 0.8;
const double BEARING_GAIN = 1.2;
const double MAX_TURN_RATE = 0.8;
const double MAX_SIDEWAYS = 0.15;
const double MAX_BACKWARDS = 0.1;

} // namespace

WaypointWalk::WaypointWalk(std::vector<Vector2<double>> waypoints, double topSpeed)
    : path(std::move(waypoints)), topSpeed(topSpeed) {
    if (path.size() < 2) {
        throw std::invalid_argument("a walk through waypoints needs a start and at least one waypoint");
    }
}

std::optional<Pose2D> WaypointWalk::steer(const PoseSample &pose) {
    if (finished()) {
        return std::nullopt;
    }
    // Only one waypoint is passed per call, so a pose within reach of two consecutive waypoints
    // takes two calls to get past both.
    if (std::hypot(pose.x - path[next].x, pose.y - path[next].y) < REACHED) {
        ++next;
        if (finished()) {
            return std::nullopt;
        }
    }
    return approach(pose, path[next], topSpeed);
}

Pose2D WaypointWalk::approach(const PoseSample &pose, const Vector2<double> &target, double topSpeed) {
    const Pose2D relative =
        tesmera_lib::math::globalToRelative(pose.pose2D(), Pose2D(pose.heading, target.x, target.y));
    const double x = relative.translationX;
    const double y = relative.translationY;
    // Example with topSpeed 0.5: a target 1 m ahead and 0.2 m to the side gives bearing 0.197 rad
    // and turn 0.24 rad/s, and forward 0.8 is clamped to 0.5 and scaled by cos(bearing) to 0.49
    // m/s. A target straight behind gives bearing pi, which is far off, so only the capped turn of
    // 0.8 is asked for.
    const double forward = std::clamp(DISTANCE_GAIN * x, -MAX_BACKWARDS, topSpeed);
    if (std::hypot(x, y) < NEAR_WAYPOINT) {
        return Pose2D(0.0, forward, std::clamp(DISTANCE_GAIN * y, -MAX_SIDEWAYS, MAX_SIDEWAYS));
    }
    const double bearing = std::atan2(y, x);
    const double turn = std::clamp(BEARING_GAIN * bearing, -MAX_TURN_RATE, MAX_TURN_RATE);
    if (std::abs(bearing) > WALK_BEARING) {
        return Pose2D(turn, 0.0, 0.0);
    }
    return Pose2D(turn, forward * std::cos(bearing), 0.0);
}

std::vector<Vector2<double>> squareWaypoints(const Pose2D &start, double side) {
    std::vector<Vector2<double>> path;
    for (const auto &corner : {Vector2<double>(0.0, 0.0), Vector2<double>(side, 0.0), Vector2<double>(side, side),
                               Vector2<double>(0.0, side), Vector2<double>(0.0, 0.0)}) {
        const Pose2D global = tesmera_lib::math::relativeToGlobal(start, Pose2D(0.0, corner.x, corner.y));
        path.emplace_back(global.translationX, global.translationY);
    }
    return path;
}

std::vector<Vector2<double>> acrossTheFieldWaypoints() {
    // 6 + 6.7 + 6.7 + 5 + 6 m; the last leg passes 4 m in front of the
    // opponent goal's mouth.
    return {Vector2<double>(-12.0, -3.0), Vector2<double>(-6.0, -3.0), Vector2<double>(0.0, 0.0),
            Vector2<double>(6.0, 3.0),    Vector2<double>(11.0, 3.0),  Vector2<double>(11.0, -3.0)};
}

} // namespace motion_lab
