/*
 * Judges a kick from a track of exact ball samples taken in time order, and holds no state between
 * calls. firstMoved and atRest find when the ball set off and when it settled. judge measures the
 * start-to-rest travel against a target. inGoal, firstInGoal and isGoalMode tell whether the ball
 * scored. atRest takes the track's front and back as its earliest and latest samples.
 */
#include "KickJudgement.h"

#include <cmath>
#include <limits>

#include "representations/PlayMode.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

using representations::PlayMode;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Vector2;

std::optional<double> KickJudgement::firstMoved(const std::vector<BallPoint> &track, const Vector2<double> &spot,
                                              double from) {
    for (const BallPoint &point : track) {
        // Scans from the front, so the earliest sample that qualifies wins; samples before `from`
        // are skipped even when they lie far from the spot.
        if (point.time >= from && (point.position - spot).abs() >= MOVED) {
            return point.time;
        }
    }
    return std::nullopt;
}

bool KickJudgement::atRest(const std::vector<BallPoint> &track) {
    // A track spanning less than the window cannot prove rest: samples from 0.0 to 0.4 s give
    // false.
    if (track.empty() || track.back().time - track.front().time < REST_SECONDS) {
        return false;
    }
    const BallPoint &last = track.back();
    // Walks back from the newest sample while it stays within the window. Each sample is compared
    // with the final position, not with its neighbour, so a slow creep that adds up past
    // REST_DRIFT still counts as moving.
    for (auto point = track.rbegin(); point != track.rend() && point->time >= last.time - REST_SECONDS; ++point) {
        if ((point->position - last.position).abs() > REST_DRIFT) {
            return false;
        }
    }
    return true;
}

KickJudgement::Outcome KickJudgement::judge(const Vector2<double> &start, const Vector2<double> &rest,
                                        const Vector2<double> &target) {
    const Vector2<double> travel = rest - start;
    const Vector2<double> toTarget = target - start;
    Outcome outcome;
    outcome.distance = travel.abs();
    // The angle difference is wrapped before taking its size: travel at 10° with the target at −5°
    // gives 15°, not 345°.
    outcome.directionErrorDegrees =
        outcome.distance > 0.0 ? std::fabs(MathUtils::radiansToDegrees(MathUtils::normalizeAngle(
                                     std::atan2(travel.y, travel.x) - std::atan2(toTarget.y, toTarget.x))))
                               : std::numeric_limits<double>::quiet_NaN();
    const double length = toTarget.abs();
    // Cross product over the line's length: the distance from the line.
    outcome.offTargetLine = length > 0.0 ? std::fabs(toTarget.x * travel.y - toTarget.y * travel.x) / length
                                         : outcome.distance;
    outcome.inGoal = inGoal(rest);
    return outcome;
}

bool KickJudgement::inGoal(const Vector2<double> &rest) {
    // Both tests are strict, so a ball exactly on the line or level with a post does not count.
    return rest.x > GOAL_LINE_X && std::fabs(rest.y) < GOAL_HALF_WIDTH;
}

bool KickJudgement::isGoalMode(int playMode) {
    return playMode == PlayMode::GOAL_LEFT || playMode == PlayMode::GOAL_RIGHT;
}

std::optional<double> KickJudgement::firstInGoal(const std::vector<BallPoint> &track) {
    for (const BallPoint &point : track) {
        if (inGoal(point.position)) {
            return point.time;
        }
    }
    return std::nullopt;
}

} // namespace motion_lab
