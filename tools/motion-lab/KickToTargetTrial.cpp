// The player's kick behaviour on the server: from a placement around the
// ball it walks up, positions itself and kicks at the opponent goal's
// centre. The kick is the behaviour's kick page; the ground truth judges
// when the ball first moved after the page started, where it came to rest
// and whether the robot fell. A ball the walk pushed before is `bumped`.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "CoreStart.h"
#include "KickJudgement.h"
#include "KickPlan.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "representations/PlayMode.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Vector2;

// After the kick the ball gets this long to come to rest.
const double ROLL_SECONDS = 10.0;
// A kick page counts as the behaviour's when it starts this soon after its
// latest request: the walk finishes its step first.
const double PAGE_START_SECONDS = 0.5;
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
    // The behaviour's requests for the kick: the first, the latest, and how
    // many times it came back to asking (it re-decides every cycle).
    std::optional<double> firstAsked;
    std::optional<double> lastAsked;
    int requests = 0;
    long requestCycles = 0;
    bool askedBefore = false;
    // The kick page's start, the ball's spot then, where it lay from the
    // robot (ahead, left; m, from the head) and how far the robot's heading
    // was off the direction to the target (degrees).
    std::optional<double> pageAt;
    std::optional<Vector2<double>> kickSpot;
    std::optional<Vector2<double>> ballFromRobot;
    std::optional<double> headingOffTarget;
    std::optional<double> movedAt;
    // Where the kicked ball first came to rest.
    std::optional<Vector2<double>> rest;
    // When the server called a goal.
    std::optional<double> goalCalledAt;
    session.runUntil(
        [&] {
            const double now = session.time();
            const bool fallen = session.fallen();
            if (!fellAt && fallen) {
                fellAt = now;
            }
            if (session.ballIsNew()) {
                track.push_back({now, flat(*session.ball())});
            }
            const bool asking = strategy->role.kickRequests() != requestCycles;
            requestCycles = strategy->role.kickRequests();
            if (asking) {
                firstAsked = firstAsked.value_or(now);
                lastAsked = now;
                requests += askedBefore ? 0 : 1;
            }
            askedBefore = asking;
            // A walk finishes its step before the page starts; a request
            // dropped meanwhile leaves the robot walking. A page played
            // while lying is a get-up.
            if (!pageAt && lastAsked && now - *lastAsked <= PAGE_START_SECONDS && !fallen &&
                session.motionState() == control::MotionStateType::KEYFRAME && session.pose() && session.ball()) {
                pageAt = now;
                kickSpot = flat(*session.ball());
                const PoseSample &robot = *session.pose();
                ballFromRobot = robotFrame(robot, *kickSpot);
                const Vector2<double> toTarget = KickPlan::TARGET - *kickSpot;
                headingOffTarget = MathUtils::radiansToDegrees(
                    MathUtils::normalizeAngle(robot.heading - std::atan2(toTarget.y, toTarget.x)));
            }
            if (pageAt && !movedAt) {
                movedAt = KickJudgement::firstMoved(track, *kickSpot, *pageAt);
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
                if (KickJudgement::isGoalMode(session.playMode())) {
                    goalCalledAt = now;
                }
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
    // Walked into before the kick page started.
    const std::optional<double> bumpedAt = KickJudgement::firstMoved(track, placement.ball, start);
    result.add("bumped", bumpedAt.has_value() && (!pageAt || *bumpedAt < *pageAt), Better::LOWER);
    if (firstAsked) {
        result.add("kick_asked_after", *firstAsked - start, Better::LOWER);
    } else {
        result.addMissing("kick_asked_after", Better::LOWER);
    }
    result.add("kick_requests", requests, Better::LOWER);
    if (pageAt) {
        result.add("kick_page_after", *pageAt - start, Better::LOWER);
        result.add("ball_ahead_at_kick", ballFromRobot->x, Better::INPUT);
        result.add("ball_left_at_kick", ballFromRobot->y, Better::INPUT);
        result.add("heading_off_target_at_kick_deg", *headingOffTarget, Better::INPUT);
    } else {
        result.addMissing("kick_page_after", Better::LOWER);
    }
    if (movedAt) {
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
        std::optional<double> scoredAt = KickJudgement::firstInGoal(afterKick);
        if (goalCalledAt && (!scoredAt || *goalCalledAt < *scoredAt)) {
            scoredAt = goalCalledAt;
        }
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
    // On the way, before the kick page (the far kick's page falls by itself).
    result.add("fell_before_kick", fellAt && (!pageAt || *fellAt < *pageAt), Better::LOWER);
    return result;
}

} // namespace motion_lab
