// Lay the robot down with a fall page, or walk it faster than it can, and
// time how long the agent model takes to report the fall, against the
// exact head positions.
#include <optional>
#include <string>

#include "FallTruth.h"
#include "Posture.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;

// Long enough for every fall page and the robot to come to rest.
const double PAGE_LIMIT_SECONDS = 5.0;
// How long after the fall the detection is waited for, and the lying
// position taken for the side.
const double AFTER_FALL_SECONDS = 2.0;
// The side the model reports this long after the fall is the one a get-up
// would be chosen by: a robot falling to the back and side may first touch
// down on the side and then roll onto its back.
const double SIDE_READ_SECONDS = 0.5;
// Walks start this far back, so that 20 s at full speed stay on the field.
const double WALK_START_X = -9.0;

std::string reportedSide(const modeling::AgentModel &model) {
    if (model.hasFallenFront()) {
        return "front";
    }
    if (model.hasFallenBack()) {
        return "back";
    }
    return "side";
}

} // namespace

TrialResult runFallDetectTrial(LabSession &session, const TrialSpec &spec, int run) {
    const bool walking = spec.page.empty();
    const PoseSample start =
        walking ? TrialSetup::placeRobot(session, WALK_START_X, 0.0, 0.0) : TrialSetup::placeRobotAtStart(session);
    const modeling::AgentModel &model = session.modeling().getAgentModel();

    FallTruth truth;
    truth.add(start);
    std::optional<double> detection;
    std::string firstReported;
    std::optional<std::string> reported;
    bool detectedWhileUpright = false;
    bool pageTaken = false;
    if (walking) {
        session.script().walk(spec.velocity, spec.mode);
    } else {
        session.script().keyframe(spec.page);
    }
    const double limit = walking ? spec.seconds : PAGE_LIMIT_SECONDS;
    session.runUntil(
        [&] {
            if (!walking && !pageTaken && session.motionState() == control::MotionStateType::KEYFRAME) {
                // Once is enough: asked for again, the page would start over.
                pageTaken = true;
                session.script().none();
            }
            if (session.poseIsNew()) {
                truth.add(*session.pose());
            }
            if (!detection && model.hasFallen()) {
                detection = session.time();
                firstReported = reportedSide(model);
                detectedWhileUpright = session.pose() && session.pose()->z >= Posture::UPRIGHT_HEIGHT;
            }
            const auto &fall = truth.fallTime();
            if (fall && !reported && model.hasFallen() && session.time() - *fall >= SIDE_READ_SECONDS) {
                reported = reportedSide(model);
            }
            return fall && detection && session.time() - *fall >= AFTER_FALL_SECONDS;
        },
        limit + AFTER_FALL_SECONDS);
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    if (walking) {
        result.add("vx", spec.velocity.translationX, Better::INPUT);
    } else {
        result.add("fall_page", spec.page);
    }
    const auto &fall = truth.fallTime();
    result.add("fell", fall.has_value(), walking ? Better::INPUT : Better::HIGHER);
    result.add("detected", detection.has_value(), fall ? Better::HIGHER : Better::LOWER);
    // A report while the head was still carried high is a false alarm.
    result.add("detected_while_upright", detectedWhileUpright, Better::LOWER);
    if (fall && detection) {
        result.add("detection_delay", *detection - *fall, Better::LOWER);
    } else {
        result.addMissing("detection_delay", Better::LOWER);
    }
    // The side it came to rest on, from the accelerometer two seconds after
    // the fall; and which way the head went as it fell, from the exact
    // positions (a fall to the back and side may end on either).
    const std::string lyingOn = fall ? Posture::lyingSide(session.acceleration()) : "none";
    const auto direction = truth.direction();
    result.add("true_side", lyingOn);
    result.add("fall_direction", direction.value_or("none"));
    result.add("first_reported_side", detection ? firstReported : "none");
    result.add("reported_side", reported.value_or("none"));
    result.add("side_right", reported && lyingOn == *reported, Better::HIGHER);
    // At rest, when the true side is read: a miss above that is right here
    // was a robot still rolling half a second after its fall.
    result.add("settled_side_right", fall && model.hasFallen() && lyingOn == reportedSide(model), Better::HIGHER);
    return result;
}

} // namespace motion_lab
