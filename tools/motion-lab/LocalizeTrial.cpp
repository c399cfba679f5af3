// Walk a route with the head scanning, and compare the self model's pose
// with the exact one at every vision cycle: around the 2 m square, and
// 30 m across the field.
#include <vector>

#include "LocalizationWatch.h"
#include "modeling/Modeling.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "WaypointWalk.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::MathUtils;

// Side in metres of the square route, built around the start pose whenever the label does not
// choose the route across the field.
const double SQUARE_SIDE = 2.0;

// The figures every localisation run reports, from its comparisons.
void addErrorFigures(TrialResult &result, const std::vector<ErrorSample> &samples, double start) {
    // Convergence is timed from the placement time the watch was also given, so it includes the
    // cycles before the robot starts walking.
    const LocalizationFigures figures = localizationFigures(samples, start);
    result.add("samples", static_cast<int>(samples.size()), Better::INPUT);
    result.add("position_error_median", figures.positionMedian, Better::LOWER)
        .add("position_error_p95", figures.positionP95, Better::LOWER)
        .add("position_error_max", figures.positionMax, Better::LOWER)
        .add("heading_error_median_deg", figures.headingMedianDegrees, Better::LOWER)
        .add("heading_error_p95_deg", figures.headingP95Degrees, Better::LOWER);
    // A run that never converged is reported as missing rather than as a number, so it cannot pass
    // for a fast convergence.
    if (figures.convergedAfter) {
        result.add("converged_after", *figures.convergedAfter, Better::LOWER);
    } else {
        result.addMissing("converged_after", Better::LOWER);
    }
}

} // namespace

TrialResult runLocalizeTrial(LabSession &session, const TrialSpec &spec, int run) {
    // Only the label "localize-route" selects the route across the field; any other label walks
    // the square.
    const bool acrossTheField = spec.label == "localize-route";
    const auto routeWaypoints = acrossTheFieldWaypoints();
    // The robot is set on the route's first waypoint facing ACROSS_THE_FIELD_HEADING, which
    // placeRobot takes in degrees.
    const PoseSample start =
        acrossTheField ? TrialSetup::placeRobot(session, routeWaypoints.front().x, routeWaypoints.front().y,
                                                MathUtils::radiansToDegrees(ACROSS_THE_FIELD_HEADING))
                       : TrialSetup::placeRobotAtStart(session);
    const double topSpeed = spec.velocity.translationX;
    WaypointWalk route(acrossTheField ? routeWaypoints : squareWaypoints(start.pose2D(), SQUARE_SIDE), topSpeed);

    // From knowing nothing: the time to converge is measured from here.
    session.modeling().getWorldModel().getSelfModel().resetLocalizer();
    // The watch uses the default HeadScan, timed from the placement time.
    LocalizationWatch watch(session, start.time);
    bool fell = false;
    session.runUntil(
        [&] {
            // The watch updates before the fall check, so the comparison of the cycle that ends
            // the run is still kept.
            watch.update();
            if (session.fallen()) {
                fell = true;
                return true;
            }
            // steer gives no velocity once the route is done, which ends the run before
            // spec.seconds run out.
            const auto velocity = route.steer(*session.pose());
            if (!velocity) {
                return true;
            }
            session.script().walk(*velocity, spec.mode);
            return false;
        },
        spec.seconds);
    // Walking stops whatever ended the loop: a fall, the route's end or the time limit.
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("top_speed", topSpeed, Better::INPUT);
    // A trial without a walk mode reports it as missing, keeping the column present in every
    // result.
    if (spec.mode) {
        result.add("mode", *spec.mode, Better::INPUT);
    } else {
        result.addMissing("mode", Better::INPUT);
    }
    result.add("completed", route.finished(), Better::HIGHER)
        .add("waypoints_reached", route.reached(), Better::HIGHER)
        .add("fell", fell, Better::LOWER);
    addErrorFigures(result, watch.samples(), start.time);
    return result;
}

} // namespace motion_lab
