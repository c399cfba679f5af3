// The player's own attack on the server: alone at (-10, 0) facing the
// opponent goal, the ball on the centre spot, play on. The player's decision
// core (its attacking role) plays until the ground truth sees the ball in
// the opponent goal or the time is up. A ball that leaves the field is put
// back into play where the server placed it: the trial measures the attack,
// not the throw-ins. The part "dribble" plays the same with the lab's role
// running the player's dribbling instead of the whole attack (LabRole), to
// see what the dribble alone does with the ball.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "CoreStart.h"
#include "KickJudgement.h"
#include "PlayPlan.h"
#include "TrainerCommand.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "decision_making/DecisionMakingImpl.h"
#include "representations/GameState.h"
#include "representations/PlayMode.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using representations::PlayMode;
using tesmera_lib::math::Vector2;

// Standing and scanning under the lab's role first, so that the player's
// role starts out knowing where the robot is.
const double LOCALIZE_SECONDS = 3.0;

bool isGoalMode(int mode) {
    return mode == PlayMode::GOAL_LEFT || mode == PlayMode::GOAL_RIGHT;
}

} // namespace

TrialResult runAttackTrial(LabSession &session, const TrialSpec &spec, int run) {
    auto strategy = startUnderLabRole(session, PlayPlan::attackStart());
    TrialSetup::placeBall(session, PlayPlan::attackBall().x, PlayPlan::attackBall().y);
    session.runFor(LOCALIZE_SECONDS);

    if (spec.label == PlayPlan::DRIBBLE_PART) {
        strategy->role.dribble();
    } else {
        session.script().handOver(std::make_shared<decision_making::DecisionMakingImpl>());
    }
    const double start = session.time();
    std::vector<BallPoint> track;
    std::optional<double> scoredAt;
    bool wasFallen = false;
    int falls = 0;
    int restarts = 0;
    int lastMode = PlayMode::PLAY_ON;
    session.runUntil(
        [&] {
            const double now = session.time();
            const bool fallen = session.fallen();
            falls += fallen && !wasFallen ? 1 : 0;
            wasFallen = fallen;
            if (session.ballIsNew()) {
                const Vector2<double> ball(session.ball()->x, session.ball()->y);
                track.push_back({now, ball});
                if (!scoredAt && KickJudgement::inGoal(ball)) {
                    scoredAt = now;
                }
            }
            const int mode = session.playMode();
            if (!scoredAt && isGoalMode(mode)) {
                // The server saw the goal before a ground-truth sample did.
                scoredAt = now;
            }
            if (scoredAt) {
                return true;
            }
            if (mode != PlayMode::PLAY_ON) {
                // Asked again every cycle until the server has taken it.
                session.trainer(TrainerCommand::playMode(representations::GameState::playModeToText(PlayMode::PLAY_ON)));
                restarts += lastMode == PlayMode::PLAY_ON ? 1 : 0;
            }
            lastMode = mode;
            return false;
        },
        spec.seconds);
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("robot_x", PlayPlan::attackStart().translationX, Better::INPUT)
        .add("ball_x", PlayPlan::attackBall().x, Better::INPUT);
    if (scoredAt && *scoredAt - start <= spec.seconds) {
        result.add("time_to_goal", *scoredAt - start, Better::LOWER);
    } else {
        result.addMissing("time_to_goal", Better::LOWER);
    }
    result.add("scored", scoredAt.has_value(), Better::HIGHER);
    if (!track.empty()) {
        // How far the ball got toward the goal, for the runs without one.
        double farthest = track.front().position.x;
        for (const BallPoint &point : track) {
            farthest = std::max(farthest, point.position.x);
        }
        result.add("ball_farthest_x", farthest, Better::HIGHER);
    }
    result.add("out_of_play", restarts, Better::LOWER);
    result.add("fell", falls > 0, Better::LOWER);
    result.add("falls", falls, Better::LOWER);
    return result;
}

} // namespace motion_lab
