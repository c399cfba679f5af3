// Stand still, walk at a commanded velocity, turn in place.
#include <algorithm>
#include <cmath>
#include <optional>

#include "TrialSetup.h"
#include "Trials.h"
#include "control/WalkRequest.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

// The walk reaches its commanded velocity only after some steps; the
// measurement leaves them out (a quarter of a short trial at most).
const double RAMP_UP_SECONDS = 2.0;
// Walks are centred on the field, kept this far inside the lines.
const double WALK_AREA_X = 12.0;
const double WALK_AREA_Y = 8.0;

struct Recording {
    std::vector<PoseSample> samples;
    std::optional<double> fallTime; // since the start
    std::size_t uprightCount = 1; // samples up to the last one taken upright

    // After a fall, the samples up to the last one taken upright: the fall
    // itself must not count as a burst of speed.
    std::vector<PoseSample> measured() const {
        if (!fallTime) {
            return samples;
        }
        return std::vector<PoseSample>(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(uprightCount));
    }
};

// Cycles for `seconds` of server time with whatever the script requests,
// keeping every ground-truth pose, until the time is up or the robot falls.
Recording record(LabSession &session, const PoseSample &start, double seconds) {
    Recording recording;
    recording.samples.push_back(start);
    const double startTime = session.time();
    while (session.time() - startTime < seconds) {
        session.cycle();
        if (session.poseIsNew()) {
            recording.samples.push_back(*session.pose());
            if (session.upright()) {
                recording.uprightCount = recording.samples.size();
            }
        }
        if (session.fallen()) {
            recording.fallTime = session.time() - startTime;
            break;
        }
    }
    return recording;
}

void addFall(TrialResult &result, const Recording &recording) {
    result.add("fell", recording.fallTime.has_value(), Better::LOWER);
    if (recording.fallTime) {
        result.add("fall_time", *recording.fallTime, Better::HIGHER);
    } else {
        result.addMissing("fall_time", Better::HIGHER);
    }
}

} // namespace

TrialResult runStandTrial(LabSession &session, const TrialSpec &spec, int run) {
    const PoseSample start = TrialSetup::placeRobotAtStart(session);
    session.script().none();
    const Recording recording = record(session, start, spec.seconds);
    const auto samples = recording.measured();

    double lowest = start.z;
    for (const auto &sample : recording.samples) {
        lowest = std::min(lowest, sample.z);
    }
    TrialResult result(spec.trial, spec.label, run);
    result.add("seconds", spec.seconds, Better::INPUT);
    addFall(result, recording);
    result.add("drift", std::hypot(samples.back().x - start.x, samples.back().y - start.y), Better::LOWER);
    result.add("heading_drift_deg", MathUtils::radiansToDegrees(headingChange(samples, 0, samples.size() - 1)),
               Better::NEAR_ZERO);
    result.add("min_height", lowest, Better::HIGHER);
    return result;
}

TrialResult runWalkTrial(LabSession &session, const TrialSpec &spec, int run) {
    const Pose2D &velocity = spec.velocity;
    // Centred on the field, so that long walks stay on it.
    const double startX =
        std::clamp(-velocity.translationX * spec.seconds / 2.0, -WALK_AREA_X, WALK_AREA_X);
    const double startY =
        std::clamp(-velocity.translationY * spec.seconds / 2.0, -WALK_AREA_Y, WALK_AREA_Y);
    const bool turnInPlace = spec.trial == "turn";
    const PoseSample start =
        turnInPlace ? TrialSetup::placeRobotAtStart(session) : TrialSetup::placeRobot(session, startX, startY, 0.0);

    session.script().walk(velocity, spec.mode);
    const int mode = spec.mode.value_or(control::WalkRequest::decideWalkMode(velocity));
    const Recording recording = record(session, start, spec.seconds);
    const double rampUp = std::min(RAMP_UP_SECONDS, spec.seconds / 4.0);
    const WalkFigures figures = walkFigures(recording.measured(), start.time + rampUp, velocity);

    TrialResult result(spec.trial, spec.label, run);
    if (turnInPlace) {
        result.add("vpsi", velocity.psi, Better::INPUT)
            .add("mode", mode, Better::INPUT)
            .add("seconds", spec.seconds, Better::INPUT)
            .add("commanded_deg_s", MathUtils::radiansToDegrees(velocity.psi), Better::INPUT)
            .add("turn_rate_deg_s", figures.turnRate, TrialSetup::betterFor(velocity.psi))
            .add("position_drift", figures.lateralDrift, Better::LOWER);
        addFall(result, recording);
        result.add("measured_seconds", figures.measuredSeconds, Better::INPUT);
        return result;
    }
    const double commandedSpeed = std::hypot(velocity.translationX, velocity.translationY);
    result.add("vx", velocity.translationX, Better::INPUT)
        .add("vy", velocity.translationY, Better::INPUT)
        .add("vpsi", velocity.psi, Better::INPUT)
        .add("mode", mode, Better::INPUT)
        .add("seconds", spec.seconds, Better::INPUT)
        .add("achieved_vx", figures.achievedVx, TrialSetup::betterFor(velocity.translationX))
        .add("achieved_vy", figures.achievedVy, TrialSetup::betterFor(velocity.translationY))
        .add("speed", figures.speed, TrialSetup::betterFor(commandedSpeed))
        .add("distance", figures.distance, TrialSetup::betterFor(commandedSpeed))
        .add("heading_drift_deg", figures.headingDrift, Better::NEAR_ZERO)
        .add("lateral_drift", figures.lateralDrift, Better::NEAR_ZERO);
    addFall(result, recording);
    result.add("measured_seconds", figures.measuredSeconds, Better::INPUT);
    return result;
}

} // namespace motion_lab
