// The player's own decision making in the set plays the trainer stages: our
// kick-off, kick-in, corner, goal kick and free kick it should take, the
// opponent's it should keep its distance from.
#include <memory>
#include <vector>

#include "CoreStart.h"
#include "SetPlayFigures.h"
#include "SetPlayPlan.h"
#include "TrainerCommand.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "decision_making/DecisionMakingImpl.h"
#include "representations/GameState.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::Vector2;


// Drops the height and keeps the field x and y.
Vector2<double> flat(const tesmera_lib::math::Vector3<double> &position) {
    return Vector2<double>(position.x, position.y);
}

} // namespace

// The order of steps matters. The robot is started at the plan's pose and the ball is laid where
// it rests during localisation. Only then does the real decision making take over and the mode get
// set. Recording stops once judge sees an end plus FOLLOW_SECONDS, or at spec.seconds plus
// FOLLOW_SECONDS. An unknown label throws std::invalid_argument from setPlay.
TrialResult runSetPlayTrial(LabSession &session, const TrialSpec &spec, int run) {
    const SetPlayPlan::SetPlay &play = SetPlayPlan::setPlay(spec.label);
    // The mode is chosen for the side our team plays on this session.
    const int mode = SetPlayPlan::serverMode(play, session.playSide());
    startUnderLabRole(session, play.robot);
    // A plan with ballBefore starts the ball there; otherwise the ball starts on the mode's spot.
    const Vector2<double> before = play.ballBefore.value_or(play.ball);
    TrialSetup::placeBall(session, before.x, before.y);
    session.runFor(LOCALIZE_SECONDS);

    // The player's real roles from here on.
    session.script().handOver(std::make_shared<decision_making::DecisionMakingImpl>());
    if (play.ballBefore) {
        // Moves the ball to the set-piece spot before the mode is given.
        TrialSetup::placeBall(session, play.ball.x, play.ball.y);
    }
    session.trainer(TrainerCommand::playMode(representations::GameState::playModeToText(mode)));
    // judge measures every end from this moment.
    const double setAt = session.time();
    std::vector<SetPlaySample> samples;
    bool fell = false;
    const double limit = spec.seconds;
    session.runUntil(
        [&] {
            // Once true, this stays true for the rest of the trial.
            fell = fell || session.fallen();
            SetPlaySample sample;
            sample.time = session.time();
            sample.playMode = session.playMode();
            // Positions are recorded only on cycles with a fresh reading and left empty on all
            // others. This is what lets timesCarried compare consecutive vision cycles.
            if (session.poseIsNew()) {
                sample.robot = Vector2<double>(session.pose()->x, session.pose()->y);
            }
            if (session.ballIsNew()) {
                sample.ball = flat(*session.ball());
            }
            samples.push_back(sample);
            // Ended: long enough after it to see whether the ball rolls on.
            const auto taken = SetPlayFigures::judge(samples, mode, setAt);
            return taken.endedAfter && sample.time - setAt >= *taken.endedAfter + SetPlayFigures::FOLLOW_SECONDS;
        },
        limit + SetPlayFigures::FOLLOW_SECONDS);
    // Clears the movement request and takes the cycle back from the core.
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("mode", representations::GameState::playModeToText(mode));
    result.add("ball_x", play.ball.x, Better::INPUT).add("ball_y", play.ball.y, Better::INPUT);
    result.add("robot_x", play.robot.translationX, Better::INPUT)
        .add("robot_y", play.robot.translationY, Better::INPUT);
    const SetPlayFigures::Taken taken = SetPlayFigures::judge(samples, mode, setAt);
    if (play.own) {
        // A drop ball, or an end later than the trial's limit, leaves taken_after missing, not a
        // number.
        if (taken.legal && *taken.endedAfter <= limit) {
            result.add("taken_after", *taken.endedAfter, Better::LOWER);
        } else {
            result.addMissing("taken_after", Better::LOWER);
        }
        result.add("legal", taken.legal, Better::HIGHER);
        result.add("ball_rolled_on", taken.rolledOn, Better::HIGHER);
    } else {
        const auto nearest = SetPlayFigures::minDistance(samples, mode);
        if (nearest) {
            result.add("min_distance_m", *nearest, Better::HIGHER);
            // For example, a nearest distance of 1.8 m is under the 2.0 m free-kick distance, so
            // it counts as not kept.
            result.add("kept_distance", *nearest >= SetPlayFigures::FREE_KICK_DISTANCE, Better::HIGHER);
        } else {
            result.addMissing("min_distance_m", Better::HIGHER).addMissing("kept_distance", Better::HIGHER);
        }
        result.add("times_carried", SetPlayFigures::timesCarried(samples, mode), Better::LOWER);
    }
    if (taken.endedAfter) {
        result.add("ended_after", *taken.endedAfter, Better::INPUT);
        // nextMode is set whenever endedAfter is, so dereferencing it here is covered by the check
        // above.
        result.add("next_mode", representations::GameState::playModeToText(*taken.nextMode));
    } else {
        result.addMissing("ended_after", Better::INPUT);
    }
    result.add("fell", fell, Better::LOWER);
    return result;
}

} // namespace motion_lab
