// The attack trial's part "dribble-blocked": the ball lies against the feet
// of an opponent that only stands (Bystander), between the ball and the
// goal, and the lab's role runs the player's dribbling from 2 m behind the
// ball. In a match an opponent that stands still there can hold the ball
// for minutes, and a robot that runs into it is carried off by the server
// for charging. The figure is how soon the ball comes away from its spot.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Bystander.h"
#include "CoreStart.h"
#include "PlayPlan.h"
#include "SideClaim.h"
#include "TrialSetup.h"
#include "Trials.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::Vector2;

const double SETTLE_SECONDS = 1.5;
const int PLACEMENT_ATTEMPTS = 3;
// m between two of the robot's exact positions a vision cycle apart: the
// server set it down elsewhere.
const double CARRIED_DISTANCE = 0.5;
// An opponent number the stand-in team wears.
const int OPPONENT_NUMBER = 6;

} // namespace

TrialResult runBlockedDribbleTrial(LabSession &session, const TrialSpec &spec, int run) {
    const LabOptions &options = session.options();
    Bystander opponent(options.serverIP, options.serverPort, SideClaim::standInTeamName(options.teamName),
                       OPPONENT_NUMBER);
    TrialSetup::awaitBystanders(session, {&opponent}, {false}, "the standing opponent");
    auto strategy = startUnderLabRole(session, PlayPlan::blockedStart());
    const Vector2<double> ball = PlayPlan::blockedBall();
    const Vector2<double> robot(PlayPlan::blockedStart().translationX, PlayPlan::blockedStart().translationY);
    bool stands = false;
    for (int attempt = 0; attempt < PLACEMENT_ATTEMPTS && !stands; ++attempt) {
        TrialSetup::placeBystander(session, opponent, PlayPlan::blockedOpponent(), robot);
        session.runFor(SETTLE_SECONDS);
        stands = TrialSetup::bystanderStands(opponent);
    }
    if (!stands) {
        throw TrialAborted("the standing opponent would not stand at its spot");
    }
    TrialSetup::placeBall(session, ball.x, ball.y);
    session.runFor(LOCALIZE_SECONDS);

    strategy->role.dribble();
    const double start = session.time();
    std::optional<double> freedAt;
    bool wasFallen = false;
    int falls = 0;
    double nearest = (robot - ball).abs();
    // The server moves a robot that charges an opponent away from the ball.
    int carriedOff = 0;
    std::optional<Vector2<double>> lastPosition;
    session.runUntil(
        [&] {
            const bool fallen = session.fallen();
            falls += fallen && !wasFallen ? 1 : 0;
            wasFallen = fallen;
            if (session.poseIsNew()) {
                const Vector2<double> position(session.pose()->x, session.pose()->y);
                nearest = std::min(nearest, (position - ball).abs());
                carriedOff += lastPosition && (position - *lastPosition).abs() >= CARRIED_DISTANCE ? 1 : 0;
                lastPosition = position;
            }
            if (session.ballIsNew()) {
                const Vector2<double> now(session.ball()->x, session.ball()->y);
                if ((now - ball).abs() >= PlayPlan::BLOCKED_FREED_DISTANCE) {
                    freedAt = session.time();
                }
            }
            return freedAt.has_value();
        },
        spec.seconds);
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("ball_x", ball.x, Better::INPUT).add("ball_y", ball.y, Better::INPUT);
    if (freedAt) {
        result.add("freed_after", *freedAt - start, Better::LOWER);
    } else {
        result.addMissing("freed_after", Better::LOWER);
    }
    result.add("freed", freedAt.has_value(), Better::HIGHER);
    result.add("nearest_to_ball", nearest, Better::INPUT);
    result.add("opponent_stood", TrialSetup::bystanderStands(opponent), Better::INPUT);
    result.add("carried_off", carriedOff, Better::LOWER);
    result.add("fell", falls > 0, Better::LOWER).add("falls", falls, Better::LOWER);
    return result;
}

} // namespace motion_lab
