// The player's kick behaviour on the server: from a placement around the
// ball it walks up, positions itself and kicks at the opponent goal's
// centre; the ground truth judges when the ball moved, where it came to
// rest and whether the robot fell.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "KickJudgement.h"
#include "KickPlan.h"
#include "CoreStart.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "representations/PlayMode.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Vector2;

// Standing and scanning first, so that the robot knows where it is.
const double LOCALIZE_SECONDS = 3.0;
// After the kick the ball gets this long to come to rest.
const double ROLL_SECONDS = 10.0;
// A part played to the goal gets this long in all: the far kick carries the
// ball about 7 m, so 10 m take two kicks and a get-up or more.
const double GOAL_SECONDS = 60.0;

Vector2<double> flat(const tesmera_lib::math::Vector3<double> &position) {
    return Vector2<double>(position.x, position.y);
}

// `point` seen from the robot: ahead and to its left, m.
Vector2<double> robotFrame(const PoseSample &robot, const Vector2<double> &point) {
    const double dx = point.x - robot.x;
    const double dy = point.y - robot.y;
    const double c = std::cos(robot.heading);
    const double s = std::sin(robot.heading);
    return Vector2<double>(dx * c + dy * s, -dx * s + dy * c);
}

} // namespace

TrialResult runKickToTargetTrial(LabSession &session, const TrialSpec &spec, int run) {
    const KickPlan::Placement &placement = KickPlan::placement(spec.label);
    auto strategy = startUnderLabRole(session, placement.robot);
    TrialSetup::placeBall(session, placement.ball.x, placement.ball.y);
    session.runFor(LOCALIZE_SECONDS);

    const double start = session.time();
    strategy->role.kickTo(KickPlan::TARGET);
    std::vector<BallPoint> track;
    std::optional<double> fellAt;
    // The cycle the behaviour first asked for the kick, and where the ball
    // lay then: the kick's start spot.
    std::optional<double> kickAskedAt;
    std::optional<Vector2<double>> kickSpot;
    // As the kick page started: where the ball lay from the robot (ahead,
    // left; m, from the head) and how far the robot's heading was off the
    // direction to the target (degrees).
    std::optional<double> pageAt;
    std::optional<Vector2<double>> ballFromRobot;
    std::optional<double> headingOffTarget;
    std::optional<double> movedAt;
    // Where the kicked ball first came to rest.
    std::optional<Vector2<double>> rest;
    session.runUntil(
        [&] {
            const double now = session.time();
            if (!fellAt && session.fallen()) {
                fellAt = now;
            }
            if (session.ballIsNew()) {
                track.push_back({now, flat(*session.ball())});
            }
            if (!kickAskedAt && strategy->role.kicking() && session.ball()) {
                kickAskedAt = now;
                kickSpot = flat(*session.ball());
            }
            // A walk finishes its step first: the page starts some cycles on.
            if (kickAskedAt && !pageAt && session.motionState() == control::MotionStateType::KEYFRAME &&
                session.pose() && session.ball() && !fellAt) {
                pageAt = now;
                const PoseSample &robot = *session.pose();
                ballFromRobot = robotFrame(robot, flat(*session.ball()));
                const Vector2<double> toTarget = KickPlan::TARGET - *kickSpot;
                headingOffTarget = MathUtils::radiansToDegrees(
                    MathUtils::normalizeAngle(robot.heading - std::atan2(toTarget.y, toTarget.x)));
            }
            if (kickAskedAt && !movedAt) {
                movedAt = KickJudgement::firstMoved(track, *kickSpot, *kickAskedAt);
                // One kick, unless the part plays on to the goal.
                if (movedAt && !placement.toGoal) {
                    strategy->role.stand();
                }
            }
            if (movedAt && !rest && KickJudgement::atRest(track)) {
                rest = track.back().position;
            }
            // A goal or the ball out of play: the server is about to move it.
            if (session.playMode() != representations::PlayMode::PLAY_ON) {
                return true;
            }
            if (!movedAt) {
                return now - start >= spec.seconds;
            }
            if (placement.toGoal) {
                return now - start >= GOAL_SECONDS;
            }
            return rest || now - *movedAt >= ROLL_SECONDS;
        },
        std::max(spec.seconds + ROLL_SECONDS, placement.toGoal ? GOAL_SECONDS : 0.0));
    session.script().none();

    TrialResult result(spec.trial, spec.label, run);
    result.add("ball_x", placement.ball.x, Better::INPUT).add("ball_y", placement.ball.y, Better::INPUT);
    result.add("robot_x", placement.robot.translationX, Better::INPUT)
        .add("robot_y", placement.robot.translationY, Better::INPUT)
        .add("robot_heading_deg", MathUtils::radiansToDegrees(placement.robot.psi), Better::INPUT);
    const std::optional<double> bumpedAt = KickJudgement::firstMoved(track, placement.ball, start);
    result.add("bumped", bumpedAt.has_value() && (!kickAskedAt || *bumpedAt < *kickAskedAt), Better::LOWER);
    if (kickAskedAt) {
        result.add("kick_asked_after", *kickAskedAt - start, Better::LOWER);
    } else {
        result.addMissing("kick_asked_after", Better::LOWER);
    }
    if (pageAt) {
        result.add("ball_ahead_at_kick", ballFromRobot->x, Better::INPUT);
        result.add("ball_left_at_kick", ballFromRobot->y, Better::INPUT);
        result.add("heading_off_target_at_kick_deg", *headingOffTarget, Better::INPUT);
    }
    const bool kicked = movedAt && !track.empty();
    if (kicked) {
        std::vector<BallPoint> afterKick;
        for (const BallPoint &point : track) {
            if (point.time >= *movedAt) {
                afterKick.push_back(point);
            }
        }
        // Still rolling at the end, or into the goal or out of the field.
        if (!rest) {
            rest = track.back().position;
        }
        const KickJudgement::Outcome outcome = KickJudgement::judge(*kickSpot, *rest, KickPlan::TARGET);
        result.add("time_to_kick", *movedAt - start, Better::LOWER);
        result.add("direction_error_deg", outcome.directionErrorDegrees, Better::LOWER);
        result.add("rest_x", rest->x, Better::INPUT).add("rest_y", rest->y, Better::INPUT);
        result.add("off_target_line", outcome.offTargetLine, Better::LOWER);
        result.add("distance", outcome.distance, Better::HIGHER);
        const std::optional<double> scoredAt = KickJudgement::firstInGoal(afterKick);
        result.add("in_goal", outcome.inGoal || scoredAt.has_value(), Better::HIGHER);
        if (placement.toGoal) {
            if (scoredAt) {
                result.add("time_to_goal", *scoredAt - start, Better::LOWER);
            } else {
                result.addMissing("time_to_goal", Better::LOWER);
            }
        }
    } else {
        result.addMissing("time_to_kick", Better::LOWER).addMissing("direction_error_deg", Better::LOWER);
        result.addMissing("rest_x", Better::INPUT).addMissing("rest_y", Better::INPUT);
        result.addMissing("off_target_line", Better::LOWER).addMissing("distance", Better::HIGHER);
        result.add("in_goal", false, Better::HIGHER);
        if (placement.toGoal) {
            result.addMissing("time_to_goal", Better::LOWER);
        }
    }
    result.add("fell", fellAt.has_value(), Better::LOWER);
    // On the way, before the kick began (the far kick's page falls by itself).
    result.add("fell_before_kick", fellAt && (!kickAskedAt || *fellAt < *kickAskedAt), Better::LOWER);
    return result;
}

} // namespace motion_lab
