// Let the robot stand and scan until the self model has found it, then
// carry it off with the trainer and time how long the estimate takes to
// find it again.
#include <cmath>
#include <optional>
#include <string>

#include "LocalizationWatch.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::MathUtils;

// Found: within both of these of the truth.
const double FOUND_POSITION = 0.5;
const double FOUND_HEADING_DEGREES = 10.0;
// Longest wait for the estimate to find the robot before the kidnap.
const double CONVERGE_SECONDS = 5.0;
// From the usual start (-3, 0) facing the opponent goal to 5 m away, facing
// the left touch line: still in our half.
const double KIDNAP_X = -6.0;
const double KIDNAP_Y = 4.0;
const double KIDNAP_HEADING_DEGREES = 90.0;
// The robot counts as carried off once its head is this close to the new
// spot; the trainer's move takes effect a cycle or two after the command.
const double LANDED_WITHIN = 0.3;
const double LANDING_SECONDS = 1.0;

bool found(const std::optional<ErrorSample> &sample) {
    return sample && sample->error.position < FOUND_POSITION && sample->error.headingDegrees < FOUND_HEADING_DEGREES;
}

void addSeconds(TrialResult &result, const std::string &name, const std::optional<double> &seconds) {
    if (seconds) {
        result.add(name, *seconds, Better::LOWER);
    } else {
        result.addMissing(name, Better::LOWER);
    }
}

} // namespace

TrialResult runKidnapTrial(LabSession &session, const TrialSpec &spec, int run) {
    const PoseSample start = TrialSetup::placeRobotAtStart(session);
    session.script().none();
    LocalizationWatch watch(session, start.time);
    const bool convergedBefore = session.runUntil(
        [&] { return watch.update() && found(watch.latest()); }, CONVERGE_SECONDS);
    const auto convergedAfter = firstWithin(watch.samples(), start.time, FOUND_POSITION, FOUND_HEADING_DEGREES);

    const PoseSample before = *session.pose();
    TrialSetup::moveRobot(session, KIDNAP_X, KIDNAP_Y, KIDNAP_HEADING_DEGREES);
    const double kidnapTime = session.time();
    const bool landed = session.runUntil(
        [&] {
            watch.update();
            return std::hypot(session.pose()->x - KIDNAP_X, session.pose()->y - KIDNAP_Y) < LANDED_WITHIN;
        },
        LANDING_SECONDS);
    if (!landed) {
        throw TrialAborted("the trainer did not carry the robot off");
    }
    const double landedTime = session.time();

    bool fell = false;
    session.runUntil(
        [&] {
            if (watch.update() && found(watch.latest())) {
                return true;
            }
            fell = fell || session.fallen();
            return false;
        },
        spec.seconds - (landedTime - kidnapTime));
    const auto foundAgain = firstWithin(watch.samples(), landedTime, FOUND_POSITION, FOUND_HEADING_DEGREES);

    TrialResult result(spec.trial, spec.label, run);
    result.add("kidnap_distance", std::hypot(KIDNAP_X - before.x, KIDNAP_Y - before.y), Better::INPUT)
        .add("kidnap_turn_deg",
             MathUtils::radiansToDegrees(MathUtils::normalizeAngle(
                 MathUtils::degreesToRadians(KIDNAP_HEADING_DEGREES) - before.heading)),
             Better::INPUT);
    result.add("converged_before", convergedBefore, Better::HIGHER);
    addSeconds(result, "converged_after", convergedAfter);
    result.add("recovered", foundAgain.has_value(), Better::HIGHER);
    addSeconds(result, "recovered_after",
               foundAgain ? std::optional<double>(*foundAgain + landedTime - kidnapTime) : std::nullopt);
    result.add("fell", fell, Better::LOWER);
    return result;
}

} // namespace motion_lab
