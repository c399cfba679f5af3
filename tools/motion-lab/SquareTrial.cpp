// Walk the corners of a square with a proportional controller on the exact
// pose, as a behaviour would walk to a sequence of targets.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TrialSetup.h"
#include "Trials.h"
#include "control/WalkRequest.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const double SIDE = 2.0;
// A corner counts as reached this close.
const double CORNER_TOLERANCE = 0.15;
// Within this distance of a corner the robot stops turning and steps
// straight onto it: the bearing of a near target swings wildly.
const double NEAR_CORNER = 0.4;
// Facing farther off than this, the robot turns on the spot first.
const double WALK_BEARING = 0.35;
const double DISTANCE_GAIN = 0.8;
const double BEARING_GAIN = 1.2;
const double MAX_TURN_RATE = 0.8;
const double MAX_SIDEWAYS = 0.15;
const double MAX_BACKWARDS = 0.1;

// The walk velocity towards the target from the current pose.
Pose2D approach(const PoseSample &pose, const Vector2<double> &target, double topSpeed) {
    const Pose2D relative =
        tesmera_lib::math::globalToRelative(pose.pose2D(), Pose2D(pose.heading, target.x, target.y));
    const double x = relative.translationX;
    const double y = relative.translationY;
    const double forward = std::clamp(DISTANCE_GAIN * x, -MAX_BACKWARDS, topSpeed);
    if (std::hypot(x, y) < NEAR_CORNER) {
        return Pose2D(0.0, forward, std::clamp(DISTANCE_GAIN * y, -MAX_SIDEWAYS, MAX_SIDEWAYS));
    }
    const double bearing = std::atan2(y, x);
    const double turn = std::clamp(BEARING_GAIN * bearing, -MAX_TURN_RATE, MAX_TURN_RATE);
    if (std::abs(bearing) > WALK_BEARING) {
        return Pose2D(turn, 0.0, 0.0);
    }
    return Pose2D(turn, forward * std::cos(bearing), 0.0);
}

} // namespace

TrialResult runSquareTrial(LabSession &session, const TrialSpec &spec, int run) {
    const PoseSample start = TrialSetup::placeRobotAtStart(session);
    // The square lies ahead and to the left of the robot as it stands.
    std::vector<Vector2<double>> path;
    for (const auto &corner : {Vector2<double>(0.0, 0.0), Vector2<double>(SIDE, 0.0), Vector2<double>(SIDE, SIDE),
                               Vector2<double>(0.0, SIDE), Vector2<double>(0.0, 0.0)}) {
        const Pose2D global =
            tesmera_lib::math::relativeToGlobal(start.pose2D(), Pose2D(0.0, corner.x, corner.y));
        path.emplace_back(global.translationX, global.translationY);
    }

    std::vector<PoseSample> samples{start};
    std::size_t next = 1;
    bool fell = false;
    const double topSpeed = spec.velocity.translationX;
    session.runUntil(
        [&] {
            const PoseSample &pose = *session.pose();
            if (session.poseIsNew()) {
                samples.push_back(pose);
            }
            if (session.fallen()) {
                fell = true;
                return true;
            }
            if (std::hypot(pose.x - path[next].x, pose.y - path[next].y) < CORNER_TOLERANCE) {
                ++next;
                if (next == path.size()) {
                    return true;
                }
            }
            session.script().walk(approach(pose, path[next], topSpeed), spec.mode);
            return false;
        },
        spec.seconds);

    const int cornersReached = static_cast<int>(next) - 1;
    const bool completed = next == path.size();
    const double seconds = samples.back().time - start.time;
    TrialResult result(spec.trial, spec.label, run);
    result.add("side", SIDE, Better::INPUT).add("top_speed", topSpeed, Better::INPUT);
    // Without a given mode each request chooses its own, as the agent's do.
    if (spec.mode) {
        result.add("mode", *spec.mode, Better::INPUT);
    } else {
        result.addMissing("mode", Better::INPUT);
    }
    result.add("completed", completed, Better::HIGHER).add("corners_reached", cornersReached, Better::HIGHER);
    if (completed) {
        result.add("time", seconds, Better::LOWER).add("mean_speed", 4.0 * SIDE / seconds, Better::HIGHER);
    } else {
        result.addMissing("time", Better::LOWER).addMissing("mean_speed", Better::HIGHER);
    }
    result.add("path_length", pathLength(samples), Better::LOWER)
        .add("max_deviation", maxDeviationFromPath(samples, path), Better::LOWER)
        .add("fell", fell, Better::LOWER);
    return result;
}

} // namespace motion_lab
