// Where the robot stands for a kick: the placements of the repertoire and
// the kick pose turned toward the target.
#include <cmath>

#include <gtest/gtest.h>

#include "control/keyframe/KeyframeType.h"
#include "decision_making/behavior/kick_behavior/KeyframeKicks.h"
#include "decision_making/behavior/kick_behavior/RelativeWithTargetExpectedPoseCalculator.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {
namespace {

using representations::RobotType;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

double degrees(double value) {
    return MathUtils::degreesToRadians(value);
}

// Reference values worked out by hand for placements turned round the ball.
TEST(KickParameters, RotatedTurnsThePlacementAndTheHeadingTogether) {
    struct Case {
        Vector2<double> base;
        double rotationDegrees;
        double addend;
        Vector2<double> position;
        double orientation;
    };
    const Case cases[] = {
        {{-0.164, -0.0321}, -25, 0.273, {-0.162201, 0.040217}, -0.163332},
        {{-0.16, -0.04}, -25, 0.27, {-0.161914, 0.031367}, -0.166332},
        {{-0.13, -0.015}, 0, 0.13, {-0.13, -0.015}, 0.13},
        {{-0.18, -0.05}, 90, 0, {0.05, -0.18}, degrees(90)},
    };
    for (const Case &c : cases) {
        const KickParameters parameters = KickParameters::rotated(c.base, degrees(c.rotationDegrees), c.addend);
        EXPECT_NEAR(parameters.getRelativeSelfPosition().x, c.position.x, 1e-6) << c.rotationDegrees;
        EXPECT_NEAR(parameters.getRelativeSelfPosition().y, c.position.y, 1e-6) << c.rotationDegrees;
        EXPECT_NEAR(parameters.getSelfOrientation(), c.orientation, 1e-6) << c.rotationDegrees;
    }
    EXPECT_EQ(KickParameters().getRelativeSelfPosition(), Vector2<double>(0, 0));
    EXPECT_EQ(KickParameters().getSelfOrientation(), 0.0);
}

// Ball at (1, 2); the placement (-0.18, -0.05) with heading 0.1 rad turned to
// the direction of the target, whichever way that lies.
TEST(RelativeWithTargetExpectedPoseCalculator, TurnsThePlacementToTheTarget) {
    struct Case {
        const char *label;
        Vector2<double> target;
        double direction; // rad
        Vector2<double> position;
    };
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {"ahead in x", {6, 2}, 0.0, {-0.18, -0.05}},
        {"to the left", {1, 5}, degrees(90), {0.05, -0.18}},
        {"behind", {-3, 2}, degrees(180), {0.18, 0.05}},
        {"to the right", {1, -1}, degrees(-90), {-0.05, 0.18}},
        {"diagonal", {2, 3}, degrees(45), {(-0.18 + 0.05) * h, (-0.18 - 0.05) * h}},
        {"on the ball: toward +x", {1, 2}, 0.0, {-0.18, -0.05}},
    };
    const KickParameters placement(Vector2<double>(-0.18, -0.05), 0.1);
    for (const Case &c : cases) {
        const Pose2D pose = RelativeWithTargetExpectedPoseCalculator::calculateExpectedPosition(
            DataToFindExpectedPosition{Pose2D(0, 1, 2), Pose2D(0, c.target.x, c.target.y), placement});
        EXPECT_NEAR(pose.translationX, c.position.x, 1e-12) << c.label;
        EXPECT_NEAR(pose.translationY, c.position.y, 1e-12) << c.label;
        EXPECT_NEAR(MathUtils::normalizeAngle(pose.psi - c.direction - 0.1), 0.0, 1e-12) << c.label;
    }
}

// Every kick stands where a robot walking in met the ball best: the ball
// 0.10 m (standing kick, type 0's far kick) or 0.14 m (far kick of types 2
// and 4) ahead and 0.05 m to the left (the kicking foot's side), the robot
// turned by the measured deviation of its page.
TEST(KeyframeKicks, PlaceTheBallInFrontOfTheLeftFootAndNameShippedPages) {
    struct Case {
        const char *label;
        KeyframeKick kick;
        const std::string &page;
        double deviation;
        double ahead;
    };
    const Case cases[] = {
        {"best", BestKick(), control::keyframe::KeyframeType::KICK_LEFT_LEG, degrees(9.0), 0.10},
        {"long", LongDistanceKick(), control::keyframe::KeyframeType::KICK_LEFT_LEG, degrees(9.0), 0.10},
        {"long 20 m", LongDistance20mKick(), control::keyframe::KeyframeType::KICK_LEFT_LEG, degrees(9.0), 0.10},
        {"best, type 4", BestKick(RobotType::TYPE_4), control::keyframe::KeyframeType::KICK_LEFT_LEG, degrees(9.0),
         0.14},
        {"long, type 2", LongDistanceKick(RobotType::TYPE_2), control::keyframe::KeyframeType::KICK_LEFT_LEG,
         degrees(9.0), 0.14},
        {"long 20 m, type 4", LongDistance20mKick(RobotType::TYPE_4), control::keyframe::KeyframeType::KICK_LEFT_LEG,
         degrees(9.0), 0.14},
        {"short", ShortDistanceKick(), control::keyframe::KeyframeType::KICK_LEFT_LEG_STANDING, degrees(1.9), 0.10},
        {"short 5 m", ShortDistance5mKick(), control::keyframe::KeyframeType::KICK_LEFT_LEG_STANDING, degrees(1.9),
         0.10},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.kick.getKeyframeName(), c.page) << c.label;
        const KickParameters &parameters = c.kick.getKickParameters();
        const double heading = parameters.getSelfOrientation();
        EXPECT_NEAR(heading, c.deviation, 1e-12) << c.label;
        // The ball seen from the robot, in the robot's frame.
        const Vector2<double> toBall = -parameters.getRelativeSelfPosition();
        const double ahead = toBall.x * std::cos(heading) + toBall.y * std::sin(heading);
        const double left = -toBall.x * std::sin(heading) + toBall.y * std::cos(heading);
        EXPECT_NEAR(ahead, c.ahead, 1e-12) << c.label;
        EXPECT_NEAR(left, 0.05, 1e-12) << c.label;
    }
}

} // namespace
} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
