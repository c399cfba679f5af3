// The ball trial's placements: each part must measure what its label says,
// with the ball on the field and out of the robot's way.
#include "BallPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "HeadScan.h"

namespace {

using motion_lab::BallLook;
using motion_lab::BallPart;
using motion_lab::BallPlacement;
using motion_lab::HALF_VIEW;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const double DEG = M_PI / 180.0;
const double HALF_LENGTH = 15.0;
const double HALF_WIDTH = 10.0;
// Time steps at which the tests follow a rolling ball.
const double STEP = 0.1;

// Where the robot stands at `elapsed` s into the part: a walking robot has
// gone straight on at its walk speed.
Pose2D robotAt(const BallPart &part, double elapsed) {
    return Pose2D(0.0, part.startX + part.walkSpeed * elapsed, 0.0);
}

// Bearing of a point from the robot, left positive.
double bearingFrom(const Pose2D &robot, const Vector2<double> &point) {
    return std::atan2(point.y - robot.translationY, point.x - robot.translationX) - robot.psi;
}

TEST(BallPlanTest, PlacesTheBallRelativeToTheRobotAndRollsItAcrossItsHeading) {
    const Pose2D facingLeftTouchLine(90 * DEG, -3.0, 1.0);
    const BallPlacement placement{2.0, 30 * DEG, 1.5, 3.0};
    const Vector2<double> position = placement.position(facingLeftTouchLine);
    EXPECT_NEAR(position.x, -3.0 + 2.0 * std::cos(120 * DEG), 1e-12);
    EXPECT_NEAR(position.y, 1.0 + 2.0 * std::sin(120 * DEG), 1e-12);
    const Vector2<double> velocity = placement.velocity(facingLeftTouchLine);
    EXPECT_NEAR(velocity.x, -1.5, 1e-12) << "the robot's left is the field's -x";
    EXPECT_NEAR(velocity.y, 0.0, 1e-12);
}

TEST(BallPlanTest, StillBallsLieAtEveryMetreFromOneToEightOnBothSides) {
    for (const char *label : {"ball-still", "ball-walk"}) {
        std::set<int> metres;
        std::set<int> sides;
        for (const auto &placement : motion_lab::ballPart(label).placements) {
            EXPECT_EQ(placement.crossSpeed, 0.0) << label;
            metres.insert(static_cast<int>(std::lround(placement.distance)));
            sides.insert(placement.bearing > 0.0 ? 1 : placement.bearing < 0.0 ? -1 : 0);
        }
        EXPECT_EQ(metres, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8})) << label;
        EXPECT_EQ(sides, (std::set<int>{-1, 0, 1})) << label;
    }
    EXPECT_GT(motion_lab::ballPart("ball-walk").walkSpeed, 0.0);
    EXPECT_EQ(motion_lab::ballPart("ball-still").walkSpeed, 0.0);
}

TEST(BallPlanTest, RollingBallsStartInViewAndCrossTheLineOfSight) {
    const BallPart &part = motion_lab::ballPart("ball-rolling");
    EXPECT_EQ(part.look, BallLook::AHEAD);
    std::set<double> speeds;
    for (const auto &placement : part.placements) {
        EXPECT_LT(std::fabs(placement.bearing), HALF_VIEW);
        EXPECT_LT(placement.bearing * placement.crossSpeed, 0.0) << "rolls from one side of the view to the other";
        speeds.insert(std::fabs(placement.crossSpeed));
    }
    EXPECT_EQ(speeds, (std::set<double>{1.0, 2.0}));
}

// A ball the trial means to be out of view must be well outside the
// camera's 120 degrees for as long as the head looks away, even rolling on
// without slowing down; and in view while the head looks at it.
TEST(BallPlanTest, LookingAwayPutsTheBallOutOfView) {
    const double margin = 10 * DEG;
    for (const char *label : {"ball-unseen", "ball-unseen-rolling"}) {
        const BallPart &part = motion_lab::ballPart(label);
        ASSERT_EQ(part.look, BallLook::AT_BALL_THEN_AWAY);
        for (const auto &placement : part.placements) {
            const double pan = motion_lab::awayPan(placement);
            EXPECT_LE(std::fabs(pan), motion_lab::HeadScan::MAX_PAN);
            EXPECT_LT(placement.lookAwayAfter, placement.seconds);
            const Pose2D robot = robotAt(part, 0.0);
            for (double t = placement.lookAwayAfter; t <= placement.seconds; t += STEP) {
                const Vector2<double> ball = placement.position(robot) + placement.velocity(robot) * t;
                const double offView = std::fabs(std::remainder(bearingFrom(robot, ball) - pan, 2 * M_PI));
                EXPECT_GT(offView, HALF_VIEW + margin)
                    << label << " ball at " << placement.distance << " m, " << placement.bearing / DEG << " deg, t " << t;
            }
        }
    }
}

TEST(BallPlanTest, EveryBallStaysOnTheFieldAndOutOfTheRobotsWay) {
    for (const auto &part : motion_lab::ballParts()) {
        double elapsed = 0.0;
        for (const auto &placement : part.placements) {
            const Pose2D placedAt = robotAt(part, elapsed);
            for (double t = 0.0; t <= placement.seconds; t += STEP) {
                const Vector2<double> ball = placement.position(placedAt) + placement.velocity(placedAt) * t;
                const Pose2D robot = robotAt(part, elapsed + t);
                EXPECT_LT(std::fabs(ball.x), HALF_LENGTH) << part.label;
                EXPECT_LT(std::fabs(ball.y), HALF_WIDTH) << part.label;
                EXPECT_GT(std::hypot(ball.x - robot.translationX, ball.y - robot.translationY), 0.5)
                    << part.label << " ball at " << placement.distance << " m, t " << t;
            }
            elapsed += placement.seconds;
        }
        EXPECT_LT(std::fabs(robotAt(part, elapsed).translationX), HALF_LENGTH) << part.label << ": walks off";
    }
}

TEST(BallPlanTest, LabelsNameTheParts) {
    for (const auto &part : motion_lab::ballParts()) {
        EXPECT_EQ(&motion_lab::ballPart(part.label), &part);
        EXPECT_GT(part.seconds(), 0.0);
    }
    EXPECT_THROW(motion_lab::ballPart("ball"), std::invalid_argument);
}

} // namespace
