// Walk the corners of a square with a proportional controller on the exact
// pose, as a behaviour would walk to a sequence of targets.
#include <vector>

#include "TrialSetup.h"
#include "Trials.h"
#include "WaypointWalk.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;

const double SIDE = 2.0;

} // namespace

TrialResult runSquareTrial(LabSession &session, const TrialSpec &spec, int run) {
    const PoseSample start = TrialSetup::placeRobotAtStart(session);
    // The square lies ahead and to the left of the robot as it stands.
    WaypointWalk square(squareWaypoints(start.pose2D(), SIDE), spec.velocity.translationX);

    std::vector<PoseSample> samples{start};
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
            const auto velocity = square.steer(pose);
            if (!velocity) {
                return true;
            }
            session.script().walk(*velocity, spec.mode);
            return false;
        },
        spec.seconds);

    const int cornersReached = square.reached();
    const bool completed = square.finished();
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
        .add("max_deviation", maxDeviationFromPath(samples, square.waypoints()), Better::LOWER)
        .add("fell", fell, Better::LOWER);
    return result;
}

} // namespace motion_lab
