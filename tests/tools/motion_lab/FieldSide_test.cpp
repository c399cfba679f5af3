/*
 * Checks the conversion of poses and points between the team's own field frame and the server's.
 * For the left side and the unknown side, coordinates pass through unchanged. For the right side,
 * x, y and the heading are turned half a turn. Converting a pose to the server frame and back
 * again must return it.
 */
#include "FieldSide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using motion_lab::FieldSide;
using representations::PlaySide;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const double DEG = M_PI / 180.0;

// One expected conversion. Pose2D takes the heading first, then x and y.
struct Conversion {
    PlaySide::PLAY_SIDE side;
    Pose2D ours;
    Pose2D server;
};

// The right team's own goal is the server's goal at x = +15: a robot in
// its own half, facing the opponent goal, stands at positive x facing -x.
TEST(FieldSideTest, TheRightTeamsFrameIsHalfATurnFromTheServers) {
    // For the right side, x and y change sign and the heading loses π. For example, (170°, 11, −3)
    // becomes (−10°, −11, 3), and −120° becomes 60°.
    for (const Conversion &c : {
             Conversion{PlaySide::LEFT, Pose2D(0.0, -3.0, 0.0), Pose2D(0.0, -3.0, 0.0)},
             Conversion{PlaySide::LEFT, Pose2D(30 * DEG, -6.0, 4.0), Pose2D(30 * DEG, -6.0, 4.0)},
             Conversion{PlaySide::UNKNOWN, Pose2D(30 * DEG, -6.0, 4.0), Pose2D(30 * DEG, -6.0, 4.0)},
             Conversion{PlaySide::RIGHT, Pose2D(0.0, -3.0, 0.0), Pose2D(-M_PI, 3.0, 0.0)},
             Conversion{PlaySide::RIGHT, Pose2D(90 * DEG, -6.0, 4.0), Pose2D(-90 * DEG, 6.0, -4.0)},
             Conversion{PlaySide::RIGHT, Pose2D(170 * DEG, 11.0, -3.0), Pose2D(-10 * DEG, -11.0, 3.0)},
             Conversion{PlaySide::RIGHT, Pose2D(-120 * DEG, 0.0, 0.0), Pose2D(60 * DEG, 0.0, 0.0)},
         }) {
        const Pose2D server = FieldSide::toServer(c.ours, c.side);
        EXPECT_NEAR(server.translationX, c.server.translationX, 1e-12) << c.side;
        EXPECT_NEAR(server.translationY, c.server.translationY, 1e-12) << c.side;
        // Headings are compared without wrapping, so a right-side heading of 0 must come out as
        // exactly −π, not +π.
        EXPECT_NEAR(server.psi, c.server.psi, 1e-12) << c.side << " heading " << c.ours.psi / DEG;
        // The point overload must move a position the same way the pose overload moves the pose's
        // translation.
        const Vector2<double> point =
            FieldSide::toServer(Vector2<double>(c.ours.translationX, c.ours.translationY), c.side);
        EXPECT_NEAR(point.x, c.server.translationX, 1e-12);
        EXPECT_NEAR(point.y, c.server.translationY, 1e-12);
    }
}

TEST(FieldSideTest, ConvertingThereAndBackGivesThePoseAgain) {
    // A fixed seed makes the 200 random poses the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-15.0, 15.0), y(-10.0, 10.0), heading(-M_PI, M_PI);
    for (int i = 0; i < 200; ++i) {
        const Pose2D ours(heading(random), x(random), y(random));
        for (auto side : {PlaySide::LEFT, PlaySide::RIGHT}) {
            const Pose2D back = FieldSide::toOurs(FieldSide::toServer(ours, side), side);
            EXPECT_NEAR(back.translationX, ours.translationX, 1e-12);
            EXPECT_NEAR(back.translationY, ours.translationY, 1e-12);
            // The heading is compared modulo 2π, since −π and +π are one heading.
            EXPECT_NEAR(std::remainder(back.psi - ours.psi, 2 * M_PI), 0.0, 1e-12);
        }
    }
}

} // namespace
