// The camera transform's head height against the exact head height, while
// standing and while walking at full speed; and no fall reported meanwhile.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Summary.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;

// Walks start this far back, so that 30 s at full speed stay on the field.
const double WALK_START_X = -11.0;
// The walk reaches its pace only after some steps.
const double RAMP_UP_SECONDS = 2.0;

} // namespace

TrialResult runCameraHeightTrial(LabSession &session, const TrialSpec &spec, int run) {
    const bool walking = spec.label == "camera-height-walk";
    const PoseSample start =
        walking ? TrialSetup::placeRobot(session, WALK_START_X, 0.0, 0.0) : TrialSetup::placeRobotAtStart(session);
    const modeling::AgentModel &model = session.modeling().getAgentModel();
    if (walking) {
        session.script().walk(spec.velocity, spec.mode);
    } else {
        session.script().none();
    }

    std::vector<double> errors;
    std::vector<double> absoluteErrors;
    int falseFalls = 0;
    bool reportedFallen = model.hasFallen();
    bool fell = false;
    session.runUntil(
        [&] {
            if (session.fallen()) {
                fell = true;
                return true;
            }
            if (model.hasFallen() && !reportedFallen) {
                ++falseFalls;
            }
            reportedFallen = model.hasFallen();
            if (session.poseIsNew() && session.time() - start.time >= (walking ? RAMP_UP_SECONDS : 0.0)) {
                const double error = model.getFromCameraToRootTransform().translation.z - session.pose()->z;
                errors.push_back(error);
                absoluteErrors.push_back(std::fabs(error));
            }
            return false;
        },
        spec.seconds);
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("vx", spec.velocity.translationX, Better::INPUT).add("seconds", spec.seconds, Better::INPUT);
    result.add("fell", fell, Better::LOWER);
    result.add("false_falls", falseFalls, Better::LOWER);
    result.add("samples", static_cast<int>(errors.size()), Better::INPUT);
    if (errors.empty()) {
        result.addMissing("height_error_median", Better::LOWER).addMissing("height_bias", Better::NEAR_ZERO);
        return result;
    }
    result.add("height_error_median", Summary::median(absoluteErrors), Better::LOWER);
    // Which way it is off: above zero the model carries the head too high.
    result.add("height_bias", Summary::median(errors), Better::NEAR_ZERO);
    result.add("height_error_max", *std::max_element(absoluteErrors.begin(), absoluteErrors.end()), Better::LOWER);
    return result;
}

} // namespace motion_lab
