// The player's own attack on the server: alone at (-10, 0) facing the
// opponent goal, the ball on the centre spot, play on. The player's decision
// core (its attacking role) plays until the ground truth sees the ball in
// the opponent goal or the time is up. A ball that leaves the field is put
// back into play where the server placed it: the trial measures the attack,
// not the throw-ins. The part "dribble" plays the same with the lab's role
// running the player's dribbling instead of the whole attack (LabRole), to
// see what the dribble alone does with the ball; "dribble-at-post" the
// dribble alone with the ball on the goal line beside a post.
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
#include "control/MotionState.h"
#include "decision_making/DecisionMakingImpl.h"
#include "representations/GameState.h"
#include "representations/PlayMode.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using representations::PlayMode;
using tesmera_lib::math::Vector2;

// A keyframe page that starts while the robot is up is a kick; it counts as
// having played the ball when the ball gets KICKED_DISTANCE (m) from where
// it lay within KICK_WATCH_SECONDS, and its distance is the farthest the
// ball got from there in that time.
const double KICKED_DISTANCE = 0.5;
const double KICK_WATCH_SECONDS = 3.0;

struct KickPage {
    double start;
    Vector2<double> spot;
    double farthest = 0.0;
};

} // namespace

TrialResult runAttackTrial(LabSession &session, const TrialSpec &spec, int run) {
    if (spec.label == PlayPlan::BLOCKED_PART) {
        return runBlockedDribbleTrial(session, spec, run);
    }
    const bool atPost = spec.label == PlayPlan::POST_PART;
    const auto startBall = atPost ? PlayPlan::postBall() : PlayPlan::attackBall();
    auto strategy = startUnderLabRole(session, atPost ? PlayPlan::postStart() : PlayPlan::attackStart());
    TrialSetup::placeBall(session, startBall.x, startBall.y);
    session.runFor(LOCALIZE_SECONDS);

    if (spec.label == PlayPlan::DRIBBLE_PART || atPost) {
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
    std::vector<KickPage> kicks;
    bool inPage = false;
    session.runUntil(
        [&] {
            const double now = session.time();
            const bool fallen = session.fallen();
            falls += fallen && !wasFallen ? 1 : 0;
            wasFallen = fallen;
            const bool page = session.motionState() == control::MotionStateType::KEYFRAME;
            if (page && !inPage && !fallen && session.ball()) {
                kicks.push_back({now, Vector2<double>(session.ball()->x, session.ball()->y)});
            }
            inPage = page;
            if (session.ballIsNew()) {
                const Vector2<double> ball(session.ball()->x, session.ball()->y);
                track.push_back({now, ball});
                for (KickPage &kick : kicks) {
                    if (now - kick.start <= KICK_WATCH_SECONDS) {
                        kick.farthest = std::max(kick.farthest, (ball - kick.spot).abs());
                    }
                }
                if (!scoredAt && KickJudgement::inGoal(ball)) {
                    scoredAt = now;
                }
            }
            const int mode = session.playMode();
            if (!scoredAt && KickJudgement::isGoalMode(mode)) {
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
    result.add("robot_x", (atPost ? PlayPlan::postStart() : PlayPlan::attackStart()).translationX, Better::INPUT)
        .add("ball_x", startBall.x, Better::INPUT);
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
    // The attack kicks only from the kick behaviour's pose; pages that
    // missed the ball, and short kicks, show where it did not.
    std::vector<double> distances;
    for (const KickPage &kick : kicks) {
        if (kick.farthest >= KICKED_DISTANCE) {
            distances.push_back(kick.farthest);
        }
    }
    result.add("kick_pages", static_cast<int>(kicks.size()), Better::INPUT);
    result.add("kicks_that_moved_ball", static_cast<int>(distances.size()), Better::HIGHER);
    if (!distances.empty()) {
        std::sort(distances.begin(), distances.end());
        const std::size_t half = distances.size() / 2;
        const double median =
            distances.size() % 2 == 1 ? distances[half] : (distances[half - 1] + distances[half]) / 2.0;
        result.add("kick_distance_median", median, Better::HIGHER);
    } else {
        result.addMissing("kick_distance_median", Better::HIGHER);
    }
    result.add("out_of_play", restarts, Better::LOWER);
    result.add("fell", falls > 0, Better::LOWER);
    result.add("falls", falls, Better::LOWER);
    return result;
}

} // namespace motion_lab
