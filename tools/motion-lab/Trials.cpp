/*
 * Sends a TrialSpec to the runner for its trial name by comparing the name against each known
 * trial in turn. Some runners serve two names: walk and turn, getup-front and getup-back, kick and
 * zmp-kick, goto-ball and goto-ball-around. Each of these runners gets the whole spec, so it can
 * read spec.trial to tell the two apart. Any other name, the empty string included, throws
 * std::invalid_argument.
 */
#include "Trials.h"

namespace motion_lab {

TrialResult runTrial(LabSession &session, const TrialSpec &spec, int run) {
    if (spec.trial == "stand") {
        return runStandTrial(session, spec, run);
    }
    if (spec.trial == "walk" || spec.trial == "turn") {
        return runWalkTrial(session, spec, run);
    }
    if (spec.trial == "square") {
        return runSquareTrial(session, spec, run);
    }
    if (spec.trial == "getup-front" || spec.trial == "getup-back") {
        return runGetUpTrial(session, spec, run);
    }
    if (spec.trial == "kick" || spec.trial == "zmp-kick") {
        return runKickTrial(session, spec, run);
    }
    if (spec.trial == "fall-detect") {
        return runFallDetectTrial(session, spec, run);
    }
    if (spec.trial == "camera-height") {
        return runCameraHeightTrial(session, spec, run);
    }
    if (spec.trial == "localize") {
        return runLocalizeTrial(session, spec, run);
    }
    if (spec.trial == "kidnap") {
        return runKidnapTrial(session, spec, run);
    }
    if (spec.trial == "ball") {
        return runBallTrial(session, spec, run);
    }
    if (spec.trial == "players") {
        return runPlayersTrial(session, spec, run);
    }
    if (spec.trial == "goto-ball" || spec.trial == "goto-ball-around") {
        return runGoToBallTrial(session, spec, run);
    }
    if (spec.trial == "goto-pose") {
        return runGoToPoseTrial(session, spec, run);
    }
    // This is the decision core's get-up. It is separate from the getup-front and getup-back
    // motion trials above.
    if (spec.trial == "get-up") {
        return runDecisionGetUpTrial(session, spec, run);
    }
    if (spec.trial == "kick-to-target") {
        return runKickToTargetTrial(session, spec, run);
    }
    if (spec.trial == "set-plays") {
        return runSetPlayTrial(session, spec, run);
    }
    if (spec.trial == "attack") {
        return runAttackTrial(session, spec, run);
    }
    if (spec.trial == "goalie") {
        return runGoalieTrial(session, spec, run);
    }
    // The name is quoted in the message, so an empty or misspelled --trial shows clearly.
    throw std::invalid_argument("no trial named \"" + spec.trial + "\"");
}

} // namespace motion_lab
