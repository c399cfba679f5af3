#ifndef MOTION_LAB_TRIALS_H
#define MOTION_LAB_TRIALS_H

#include <stdexcept>

#include "LabSession.h"
#include "TrialPlan.h"
#include "TrialResult.h"

namespace motion_lab {

// The trial could not be set up (the robot would not stand at its start),
// so it measured nothing.
class TrialAborted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one trial on the server and returns its figures. A fall is a result,
// not an error: it ends the trial and is reported.
TrialResult runTrial(LabSession &session, const TrialSpec &spec, int run);

TrialResult runStandTrial(LabSession &session, const TrialSpec &spec, int run);
// Walk and turn in place: the same measurement, turn reports the rate.
TrialResult runWalkTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runSquareTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runGetUpTrial(LabSession &session, const TrialSpec &spec, int run);
// The keyframe kicks and the ZMP kick.
TrialResult runKickTrial(LabSession &session, const TrialSpec &spec, int run);
// The agent model against the ground truth: how soon and how rightly it
// reports a fall, and the head height its camera transform gives.
TrialResult runFallDetectTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runCameraHeightTrial(LabSession &session, const TrialSpec &spec, int run);
// The self model's pose against the ground truth while the robot walks a
// route scanning with its head, and how soon it finds the robot again after
// the trainer has carried it off.
TrialResult runLocalizeTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runKidnapTrial(LabSession &session, const TrialSpec &spec, int run);
// The world model's ball and other players against the ground truth: a
// ball still, rolling and out of view (one part per label), and a standing
// teammate and opponent at known spots.
TrialResult runBallTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runPlayersTrial(LabSession &session, const TrialSpec &spec, int run);

// The decision core with the lab's role (LabRole): behind the ball, to a
// pose, up again after a fall.
TrialResult runGoToBallTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runGoToPoseTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runDecisionGetUpTrial(LabSession &session, const TrialSpec &spec, int run);
// The player's kick behaviour at the opponent goal from placements around
// the ball (KickPlan), and the player's own decision making in the set plays
// the trainer stages (SetPlayPlan).
TrialResult runKickToTargetTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runSetPlayTrial(LabSession &session, const TrialSpec &spec, int run);
// The player's own decision core in play on: the attacker alone from its
// half to a goal, and the goalkeeper against shots rolled at our goal
// (PlayPlan).
TrialResult runAttackTrial(LabSession &session, const TrialSpec &spec, int run);
// Its part "dribble-blocked": the dribble from behind a ball that lies
// against a standing opponent's feet.
TrialResult runBlockedDribbleTrial(LabSession &session, const TrialSpec &spec, int run);
TrialResult runGoalieTrial(LabSession &session, const TrialSpec &spec, int run);

} // namespace motion_lab

#endif
