/*
 * Turns ground-truth pose samples and ball positions into the figures trials report. walkFigures
 * picks the samples from windowStart onwards, measures the displacement in the first window
 * sample's frame and uses headingChange for the turn; pathLength and maxDeviationFromPath judge a
 * route against its waypoints, the latter through distanceToSegment; kickFigures reduces a ball's
 * movement to a distance and a direction relative to the robot. What cannot be computed stays NaN.
 */
#include "TrialFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const double NOT_AVAILABLE = std::numeric_limits<double>::quiet_NaN();

} // namespace

double headingChange(const std::vector<PoseSample> &samples, std::size_t from, std::size_t to) {
    double change = 0.0;
    // A `to` past the end stops at the last sample, and `from >= to` gives 0. Example: headings
    // 3.0 then -3.0 give a raw step of -6.0, normalized to about +0.28, so the sum keeps counting
    // across the ±π wrap.
    for (std::size_t i = from + 1; i <= to && i < samples.size(); ++i) {
        change += MathUtils::normalizeAngle(samples[i].heading - samples[i - 1].heading);
    }
    return change;
}

WalkFigures walkFigures(const std::vector<PoseSample> &samples, double windowStart, const Pose2D &commandedVelocity) {
    // Everything starts as NaN, with measuredSeconds 0, so each early return leaves unmeasured
    // figures as NaN.
    WalkFigures figures{NOT_AVAILABLE, NOT_AVAILABLE, NOT_AVAILABLE, NOT_AVAILABLE,
                        NOT_AVAILABLE, NOT_AVAILABLE, NOT_AVAILABLE, 0.0};
    if (samples.empty()) {
        return figures;
    }
    // Distance comes first so that it is reported even when the window checks below return early.
    figures.distance = std::hypot(samples.back().x - samples.front().x, samples.back().y - samples.front().y);

    auto first = std::find_if(samples.begin(), samples.end(),
                              [windowStart](const PoseSample &sample) { return sample.time >= windowStart; });
    // No sample at or after windowStart: only the distance is known.
    if (first == samples.end()) {
        return figures;
    }
    const auto from = static_cast<std::size_t>(first - samples.begin());
    const std::size_t to = samples.size() - 1;
    const double seconds = samples[to].time - samples[from].time;
    figures.measuredSeconds = std::max(seconds, 0.0);
    if (seconds < MIN_WINDOW_SECONDS) {
        return figures;
    }

    // The end pose is expressed in the start pose's frame, so a robot that starts facing +y and
    // walks along +y shows a positive achievedVx.
    const Pose2D moved = tesmera_lib::math::globalToRelative(samples[from].pose2D(), samples[to].pose2D());
    figures.achievedVx = moved.translationX / seconds;
    figures.achievedVy = moved.translationY / seconds;
    figures.speed = std::hypot(moved.translationX, moved.translationY) / seconds;

    const double turned = headingChange(samples, from, to);
    figures.turnRate = MathUtils::radiansToDegrees(turned / seconds);
    // Example: a commanded psi of 0.5 rad/s over 4 s expects 2 rad; having turned 1.8 rad gives
    // -0.2 rad, about -11.5 degrees.
    figures.headingDrift = MathUtils::radiansToDegrees(turned - commandedVelocity.psi * seconds);

    const double cx = commandedVelocity.translationX;
    const double cy = commandedVelocity.translationY;
    const double commanded = std::hypot(cx, cy);
    // The cross product of the commanded direction with the displacement, divided by the commanded
    // speed, is the signed offset to the left. Example: commanded (0.3, 0), moved (1.2, 0.1) gives
    // (0.3 × 0.1 - 0 × 1.2) / 0.3 = 0.1 m.
    figures.lateralDrift = commanded > 0.0 ? (cx * moved.translationY - cy * moved.translationX) / commanded
                                           : std::hypot(moved.translationX, moved.translationY);
    return figures;
}

double pathLength(const std::vector<PoseSample> &samples) {
    double length = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        length += std::hypot(samples[i].x - samples[i - 1].x, samples[i].y - samples[i - 1].y);
    }
    return length;
}

double distanceToSegment(const Vector2<double> &point, const Vector2<double> &a, const Vector2<double> &b) {
    const Vector2<double> along = b - a;
    const double lengthSquared = along.x * along.x + along.y * along.y;
    // t is the projection of the point onto the segment, clamped to [0, 1] so the nearest point
    // stays between a and b; a zero-length segment keeps t = 0, the distance to a. Example: a =
    // (0, 0), b = (2, 0), point (3, 1) gives t = 1.5, clamped to 1, distance hypot(1, 1) ≈ 1.41.
    double t = 0.0;
    if (lengthSquared > 0.0) {
        const Vector2<double> fromA = point - a;
        t = std::clamp((fromA.x * along.x + fromA.y * along.y) / lengthSquared, 0.0, 1.0);
    }
    return std::hypot(point.x - (a.x + t * along.x), point.y - (a.y + t * along.y));
}

double maxDeviationFromPath(const std::vector<PoseSample> &samples, const std::vector<Vector2<double>> &waypoints) {
    if (samples.empty() || waypoints.empty()) {
        return NOT_AVAILABLE;
    }
    double deviation = 0.0;
    for (const auto &sample : samples) {
        const Vector2<double> point(sample.x, sample.y);
        // Starting from the first waypoint's distance also covers a single waypoint, which has no
        // segment.
        double nearest = std::hypot(point.x - waypoints.front().x, point.y - waypoints.front().y);
        for (std::size_t i = 1; i < waypoints.size(); ++i) {
            nearest = std::min(nearest, distanceToSegment(point, waypoints[i - 1], waypoints[i]));
        }
        deviation = std::max(deviation, nearest);
    }
    return deviation;
}

KickFigures kickFigures(const Vector2<double> &ballBefore, const Vector2<double> &ballAfter, double robotHeading) {
    const Vector2<double> moved = ballAfter - ballBefore;
    KickFigures figures{std::hypot(moved.x, moved.y), NOT_AVAILABLE};
    // Example: the ball moves (0, 1) while the robot's heading is π/2, so atan2 gives π/2 and the
    // direction is 0 degrees, straight ahead.
    if (figures.distance >= KickFigures::MIN_KICK_DISTANCE) {
        figures.direction =
            MathUtils::radiansToDegrees(MathUtils::normalizeAngle(std::atan2(moved.y, moved.x) - robotHeading));
    }
    return figures;
}

} // namespace motion_lab
