/*
 * Checks the figures computed from ground-truth pose samples. walkFigures measures velocity in the
 * robot's frame, turn rate and heading and lateral drift over a window that starts at a given
 * time, plus distance over the whole walk. The path helpers measure deviation from waypoint legs
 * and total path length. kickFigures turns the ball's move into a distance and a direction
 * relative to the robot. The samples come from exact constant motion, so each expected figure can
 * be worked out by hand.
 */
#include "TrialFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using motion_lab::PoseSample;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const double DEG = M_PI / 180.0;

// Ground truth comes every 0.06 s; the robot moves at a constant velocity
// (forward, left, turn rate) in its own frame from the given start.
std::vector<PoseSample> walk(const PoseSample &start, double vx, double vy, double turnRate, double seconds,
                             double startTime = 0.0) {
    std::vector<PoseSample> samples;
    PoseSample pose = start;
    pose.time = startTime;
    const double step = 0.06;
    // The 1e-9 keeps the final sample despite rounding in i * step: 20 s gives samples from 0 to
    // 19.98 s, 334 in all.
    for (int i = 0; i * step <= seconds + 1e-9; ++i) {
        samples.push_back(pose);
        pose.x += (vx * std::cos(pose.heading) - vy * std::sin(pose.heading)) * step;
        pose.y += (vx * std::sin(pose.heading) + vy * std::cos(pose.heading)) * step;
        // remainder keeps the heading between -pi and pi, so it jumps at the half turn as a
        // wrapped ground-truth heading would.
        pose.heading = std::remainder(pose.heading + turnRate * step, 2 * M_PI);
        pose.time += step;
    }
    return samples;
}

PoseSample at(double x, double y, double heading) {
    PoseSample sample;
    sample.x = x;
    sample.y = y;
    sample.z = 0.5;
    sample.heading = heading;
    return sample;
}

TEST(WalkFiguresTest, VelocityIsMeasuredInTheRobotsFrameAfterTheRampUp) {
    // Facing +y on the field, walking forward and a little to the left.
    auto samples = walk(at(-3.0, 0.0, 90 * DEG), 0.3, 0.05, 0.0, 20.0, 100.0);
    // A stumbling start that the window must leave out.
    samples[1].x += 0.4;

    // The first Pose2D value is the commanded turn, then forward and sideways speed. Samples run
    // from 100 to 119.98 s, and the window starts at the first one at or after 102, which is
    // 102.04, so it covers 17.94 s.
    const auto figures = motion_lab::walkFigures(samples, 102.0, Pose2D(0.0, 0.3, 0.0));
    EXPECT_NEAR(figures.achievedVx, 0.3, 1e-9);
    EXPECT_NEAR(figures.achievedVy, 0.05, 1e-9);
    EXPECT_NEAR(figures.speed, std::hypot(0.3, 0.05), 1e-9);
    // The shifted sample lies before the window, yet distance spans all 19.98 s and must still
    // match the straight-line figure.
    EXPECT_NEAR(figures.distance, std::hypot(0.3, 0.05) * 19.98, 1e-6) << "distance is over the whole walk";
    EXPECT_NEAR(figures.headingDrift, 0.0, 1e-9);
    EXPECT_NEAR(figures.lateralDrift, 0.05 * figures.measuredSeconds, 1e-9) << "left of straight ahead";
    EXPECT_NEAR(figures.measuredSeconds, 17.94, 1e-9) << "from the first sample at or after 102 s";
}

TEST(WalkFiguresTest, LateralDriftIsMeasuredAcrossTheCommandedDirection) {
    // Commanded straight left, it also drifts backwards: seen along its
    // path, that is to the left; forwards would be to the right.
    auto samples = walk(at(0.0, 0.0, 0.0), -0.02, 0.2, 0.0, 10.0);
    // Commanded straight left at 0.2 m/s; lateral drift is measured across that direction,
    // positive to the left of the path.
    auto figures = motion_lab::walkFigures(samples, 0.0, Pose2D(0.0, 0.0, 0.2));
    EXPECT_NEAR(figures.lateralDrift, 0.02 * figures.measuredSeconds, 1e-9);

    samples = walk(at(0.0, 0.0, 0.0), 0.02, 0.2, 0.0, 10.0);
    figures = motion_lab::walkFigures(samples, 0.0, Pose2D(0.0, 0.0, 0.2));
    EXPECT_NEAR(figures.lateralDrift, -0.02 * figures.measuredSeconds, 1e-9);
}

TEST(WalkFiguresTest, TurningCountsWholeTurnsAcrossTheHalfTurnJump) {
    // 60 deg/s for 20 s: three and a third turns, the heading wrapping at
    // +-180 degrees again and again.
    const auto samples = walk(at(0.0, 0.0, 170 * DEG), 0.0, 0.0, 60 * DEG, 20.0);
    // A commanded 62 deg/s against the 60 actually turned gives a drift of -2 deg/s times the
    // measured seconds.
    const auto figures = motion_lab::walkFigures(samples, 0.0, Pose2D(62 * DEG, 0.0, 0.0));
    EXPECT_NEAR(figures.turnRate, 60.0, 1e-6);
    EXPECT_NEAR(figures.headingDrift, -2.0 * figures.measuredSeconds, 1e-6) << "turned minus commanded";
    EXPECT_NEAR(figures.lateralDrift, 0.0, 1e-9) << "with no translation commanded: the displacement";
    // headingChange adds up the wrapped steps, so the total is 60 deg/s times 19.98 s in radians,
    // more than three turns, rather than the wrapped difference between the ends.
    EXPECT_NEAR(motion_lab::headingChange(samples, 0, samples.size() - 1), 60 * DEG * 19.98, 1e-6);
}

TEST(WalkFiguresTest, TooFewSamplesGiveNoFigures) {
    const auto samples = walk(at(0.0, 0.0, 0.0), 0.3, 0.0, 0.0, 1.0);
    // The walk ends at 0.96 s, so a window from 5 s holds no samples and every windowed figure is
    // NaN.
    const auto late = motion_lab::walkFigures(samples, 5.0, Pose2D(0.0, 0.3, 0.0));
    EXPECT_TRUE(std::isnan(late.achievedVx));
    EXPECT_TRUE(std::isnan(late.turnRate));
    EXPECT_EQ(late.measuredSeconds, 0.0);
    EXPECT_NEAR(late.distance, 0.3 * 0.96, 1e-9) << "the distance needs no window";

    // From 0.2 s the window runs from the sample at 0.24 s to the one at 0.96 s, which is 0.72 s.
    const auto shortWindow = motion_lab::walkFigures(samples, 0.2, Pose2D(0.0, 0.3, 0.0));
    EXPECT_TRUE(std::isnan(shortWindow.speed)) << "0.72 s is too short to tell a speed";
    EXPECT_NEAR(shortWindow.measuredSeconds, 0.72, 1e-9);

    EXPECT_TRUE(std::isnan(motion_lab::walkFigures({samples.front()}, 0.0, Pose2D()).speed));
    EXPECT_TRUE(std::isnan(motion_lab::walkFigures({}, 0.0, Pose2D()).distance));
}

TEST(PathTest, DeviationIsTheDistanceFromTheNearestLeg) {
    const std::vector<Vector2<double>> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    std::vector<PoseSample> samples = {at(0.0, 0.0, 0.0), at(1.0, 0.1, 0.0), at(2.3, 1.0, 0.0), at(1.9, 1.9, 0.0),
                                       at(-0.05, 1.0, 0.0)};
    // The samples lie 0, 0.1, 0.3, 0.1 and 0.05 m from their nearest legs, so the maximum is 0.3.
    EXPECT_NEAR(motion_lab::maxDeviationFromPath(samples, square), 0.3, 1e-12);
    samples.push_back(at(1.0, 1.0, 0.0));
    EXPECT_NEAR(motion_lab::maxDeviationFromPath(samples, square), 1.0, 1e-12) << "the middle is 1 m from all legs";
    EXPECT_TRUE(std::isnan(motion_lab::maxDeviationFromPath({}, square)));

    // Legs of 5 and 1 m; the heading plays no part.
    EXPECT_NEAR(motion_lab::pathLength({at(0, 0, 0), at(3, 4, 0), at(3, 5, 1)}), 6.0, 1e-12);
}

TEST(PathTest, DistanceToASegmentBeyondItsEndsIsToTheEnd) {
    const Vector2<double> a(0.0, 0.0);
    const Vector2<double> b(2.0, 0.0);
    EXPECT_NEAR(motion_lab::distanceToSegment({1.0, -0.5}, a, b), 0.5, 1e-12);
    // Beyond a, the nearest point is a itself, 3 and 4 away; (5, 4) is likewise 3 and 4 away from
    // b.
    EXPECT_NEAR(motion_lab::distanceToSegment({-3.0, 4.0}, a, b), 5.0, 1e-12);
    EXPECT_NEAR(motion_lab::distanceToSegment({5.0, 4.0}, a, b), 5.0, 1e-12);
    EXPECT_NEAR(motion_lab::distanceToSegment({3.0, 4.0}, a, a), 5.0, 1e-12) << "a segment of no length is a point";
}

TEST(KickFiguresTest, DirectionIsRelativeToTheRobotsHeading) {
    // Robot facing +y; the ball goes 2 m towards -x+y at 45 degrees: 45
    // degrees to the robot's left.
    const Vector2<double> before(1.0, 1.0);
    // The field direction of 135 degrees minus the heading of 90 gives 45 degrees to the left.
    const Vector2<double> after(1.0 - std::sqrt(2.0), 1.0 + std::sqrt(2.0));
    const auto figures = motion_lab::kickFigures(before, after, 90 * DEG);
    EXPECT_NEAR(figures.distance, 2.0, 1e-12);
    EXPECT_NEAR(figures.direction, 45.0, 1e-9);

    // The ball goes at about -179.43 degrees on the field; minus 170 is -349.43, which wraps to
    // 10.57.
    EXPECT_NEAR(motion_lab::kickFigures({0, 0}, {-1, -0.01}, 170 * DEG).direction, 10.57, 0.01)
        << "across the half turn";
}

TEST(KickFiguresTest, ABallThatBarelyMovedHasNoDirection) {
    const auto figures = motion_lab::kickFigures({0.0, 0.0}, {0.03, 0.03}, 0.0);
    EXPECT_NEAR(figures.distance, std::hypot(0.03, 0.03), 1e-12);
    EXPECT_TRUE(std::isnan(figures.direction));
}

} // namespace
