/*
 * Checks WaypointWalk. approach gives a walk velocity towards one target. It turns in place when
 * the target is well off to the side or behind, turns while walking when it is far and slightly
 * off, and steps sideways or backwards onto a near one. steer follows a list of waypoints,
 * returning a velocity until the route is finished and nothing after that. The test drives an
 * ideal robot with those velocities to show that it completes the square and the route across the
 * field in order.
 */
#include "WaypointWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using motion_lab::PoseSample;
using motion_lab::WaypointWalk;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

PoseSample at(double x, double y, double heading) {
    PoseSample pose;
    pose.x = x;
    pose.y = y;
    pose.heading = heading;
    return pose;
}

// One starting pose and target, with the expected direction of turn, forward and sideways speed.
struct Approach {
    const char *situation;
    PoseSample pose;
    Vector2<double> target;
    // Expected signs: -1, 0 or +1.
    int turn;
    int forward;
    int sideways;
};

TEST(WaypointWalkTest, TurnsTowardsAFarTargetAndStepsOntoANearOne) {
    const double topSpeed = 0.4;
    for (const Approach &c : {
             // Facing +y from (1, 1), the target at (4, 1) is straight to the right; facing -x
             // from (2, 2), the one at (2.2, 2) is 0.2 m behind.
             Approach{"ahead", at(0.0, 0.0, 0.0), {5.0, 0.0}, 0, 1, 0},
             Approach{"behind on the left", at(0.0, 0.0, 0.0), {-3.0, 1.0}, 1, 0, 0},
             Approach{"to the right", at(1.0, 1.0, M_PI / 2), {4.0, 1.0}, -1, 0, 0},
             Approach{"slightly left, far", at(0.0, 0.0, 0.0), {5.0, 0.5}, 1, 1, 0},
             Approach{"near, to the left", at(0.0, 0.0, 0.0), {0.1, 0.3}, 0, 1, 1},
             Approach{"near, just behind", at(2.0, 2.0, M_PI), {2.2, 2.0}, 0, -1, 0},
         }) {
        const Pose2D velocity = WaypointWalk::approach(c.pose, c.target, topSpeed);
        // Values within 1e-9 of zero count as no motion.
        const auto sign = [](double value) { return std::fabs(value) < 1e-9 ? 0 : (value > 0 ? 1 : -1); };
        EXPECT_EQ(sign(velocity.psi), c.turn) << c.situation;
        EXPECT_EQ(sign(velocity.translationX), c.forward) << c.situation;
        EXPECT_EQ(sign(velocity.translationY), c.sideways) << c.situation;
        EXPECT_LE(velocity.translationX, topSpeed) << c.situation;
    }
}

// A robot that walks exactly as asked, seen every 0.06 s: it must get
// through every waypoint in order without leaving the field.
struct Walked {
    bool finished;
    int reached;
    double length;
    double seconds;
};

Walked walk(const std::vector<Vector2<double>> &waypoints, double heading, double limitSeconds) {
    WaypointWalk route(waypoints, 0.4);
    // The robot starts on the first waypoint, so reached counts only the ones after it: 4 of the
    // square's 5.
    PoseSample pose = at(waypoints.front().x, waypoints.front().y, heading);
    const double step = 0.06;
    Walked walked{false, 0, 0.0, 0.0};
    // The loop ends when steer returns nothing or the time limit runs out.
    for (; walked.seconds < limitSeconds; walked.seconds += step) {
        const auto velocity = route.steer(pose);
        if (!velocity) {
            break;
        }
        const double c = std::cos(pose.heading);
        const double s = std::sin(pose.heading);
        // The robot-frame velocity is rotated by the heading into steps on the field.
        const double dx = (velocity->translationX * c - velocity->translationY * s) * step;
        const double dy = (velocity->translationX * s + velocity->translationY * c) * step;
        pose.x += dx;
        pose.y += dy;
        pose.heading += velocity->psi * step;
        walked.length += std::hypot(dx, dy);
        EXPECT_LT(std::fabs(pose.x), 15.0);
        EXPECT_LT(std::fabs(pose.y), 10.0);
    }
    walked.finished = route.finished();
    walked.reached = route.reached();
    return walked;
}

TEST(WaypointWalkTest, AnObedientRobotWalksTheSquareAndTheRouteAcrossTheField) {
    // A side of 2 m from (-3, 0), facing +y.
    const auto square = motion_lab::squareWaypoints(Pose2D(M_PI / 2, -3.0, 0.0), 2.0);
    ASSERT_EQ(square.size(), 5u);
    EXPECT_NEAR(square[1].x, -3.0, 1e-12) << "ahead of a robot facing +y";
    EXPECT_NEAR(square[1].y, 2.0, 1e-12);
    EXPECT_NEAR(square[2].x, -5.0, 1e-12) << "then to its left";
    const Walked aroundTheSquare = walk(square, M_PI / 2, 120.0);
    EXPECT_TRUE(aroundTheSquare.finished);
    EXPECT_EQ(aroundTheSquare.reached, 4);
    EXPECT_NEAR(aroundTheSquare.length, 8.0, 0.8) << "corners are cut by up to the 0.15 m that count as reached";

    const auto route = motion_lab::acrossTheFieldWaypoints();
    double planned = 0.0;
    bool throughTheCentreCircle = false;
    // Adds up the planned leg lengths and notes whether any waypoint lies within 2 m of the
    // centre.
    for (std::size_t i = 1; i < route.size(); ++i) {
        planned += std::hypot(route[i].x - route[i - 1].x, route[i].y - route[i - 1].y);
        throughTheCentreCircle = throughTheCentreCircle || std::hypot(route[i].x, route[i].y) < 2.0;
    }
    EXPECT_NEAR(planned, 30.0, 2.0);
    EXPECT_TRUE(throughTheCentreCircle);
    EXPECT_LT(route.front().x, 0.0) << "starts in our half";
    EXPECT_GT(route.back().x, 0.0) << "ends in the other";
    const Walked acrossTheField = walk(route, motion_lab::ACROSS_THE_FIELD_HEADING, 180.0);
    EXPECT_TRUE(acrossTheField.finished);
    EXPECT_EQ(acrossTheField.reached, static_cast<int>(route.size()) - 1);
    EXPECT_NEAR(acrossTheField.length, planned, 1.0);
    EXPECT_LT(acrossTheField.seconds, 150.0) << "within the trial's time limit at the default speed";
}

TEST(WaypointWalkTest, NeedsSomewhereToGo) {
    // A single waypoint leaves nowhere to go and throws invalid_argument.
    EXPECT_THROW(WaypointWalk({Vector2<double>(0.0, 0.0)}, 0.4), std::invalid_argument);
}

} // namespace
