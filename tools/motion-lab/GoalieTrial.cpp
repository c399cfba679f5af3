// The player's own goalkeeper on the server: the keeper (agent 1, its
// decision core with the goalkeeper role) guards while the ball lies on the
// shot's spot, then the trainer rolls the ball at our goal (PlayPlan). The
// ground truth judges whether the ball entered the goal within the shot's
// time, how near the keeper came to it, and whether the keeper fell. A ball
// neither scored nor touched by the keeper stopped short or went wide by
// itself: `stopped_short` keeps such shots apart from saves.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "CoreStart.h"
#include "PlayPlan.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "decision_making/DecisionMakingImpl.h"
#include "representations/PlayMode.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using representations::PlayMode;
using tesmera_lib::math::Vector2;

// Under its own role before the shot: time to take its guard point.
const double GUARD_SECONDS = 3.0;
// m: the keeper's head (ground truth) this near the ball counts as a touch.
const double TOUCH_DISTANCE = 0.3;
const double GOAL_HALF_WIDTH = 1.05;

bool inOwnGoal(const Vector2<double> &ball) {
    return ball.x < PlayPlan::OWN_GOAL_X && std::abs(ball.y) < GOAL_HALF_WIDTH;
}

} // namespace

TrialResult runGoalieTrial(LabSession &session, const TrialSpec &spec, int run) {
    const PlayPlan::Shot &shot = PlayPlan::shot(spec.label);
    startUnderLabRole(session, PlayPlan::goalieStart());
    TrialSetup::placeBall(session, shot.spot.x, shot.spot.y);
    session.runFor(LOCALIZE_SECONDS);
    session.script().handOver(std::make_shared<decision_making::DecisionMakingImpl>());
    session.runFor(GUARD_SECONDS);

    TrialSetup::rollBall(session, shot.spot, shot.velocity);
    bool goal = false;
    bool fell = false;
    double nearest = std::numeric_limits<double>::infinity();
    std::optional<Vector2<double>> last;
    session.runUntil(
        [&] {
            fell = fell || session.fallen();
            if (session.ballIsNew()) {
                last = Vector2<double>(session.ball()->x, session.ball()->y);
                goal = goal || inOwnGoal(*last);
                if (session.pose()) {
                    nearest = std::min(nearest, std::hypot(session.pose()->x - last->x, session.pose()->y - last->y));
                }
            }
            const int mode = session.playMode();
            // The server's goal comes before the ground truth's sample, or the
            // ball left the field: the shot is over.
            if (mode == PlayMode::GOAL_LEFT || mode == PlayMode::GOAL_RIGHT) {
                goal = goal || (last && last->x < 0.0);
                return true;
            }
            return goal || mode != PlayMode::PLAY_ON;
        },
        spec.seconds);
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("spot_x", shot.spot.x, Better::INPUT).add("spot_y", shot.spot.y, Better::INPUT);
    result.add("aim_y", shot.aim.y, Better::INPUT).add("speed", shot.velocity.abs(), Better::INPUT);
    const bool touched = nearest < TOUCH_DISTANCE;
    result.add("saved", !goal, Better::HIGHER);
    result.add("goal", goal, Better::LOWER);
    result.add("touched", touched, Better::HIGHER);
    result.add("stopped_short", !goal && !touched, Better::INPUT);
    if (std::isfinite(nearest)) {
        result.add("keeper_nearest_m", nearest, Better::LOWER);
    } else {
        result.addMissing("keeper_nearest_m", Better::LOWER);
    }
    if (last) {
        result.add("ball_end_x", last->x, Better::INPUT).add("ball_end_y", last->y, Better::INPUT);
    }
    result.add("fell", fell, Better::LOWER);
    return result;
}

} // namespace motion_lab
