/*
 * Tests LabRole::behindBallTarget, which picks a pose from which to approach the ball on the side
 * away from the goal, and the trial plan for decision trials. With the ball at the origin and the
 * goal at +x, a robot far enough behind is sent BEHIND_BALL straight behind the ball. A robot
 * level with it, in front of it or too close is sent to a diagonal point AROUND_BALL behind and to
 * its own side, and every target faces the goal. The second test checks how many parts planTrials
 * returns for each decision trial and DecisionPlan's ball spots.
 */
#include "LabRole.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DecisionPlan.h"
#include "TrialPlan.h"

namespace {

using motion_lab::DecisionPlan;
using motion_lab::LabRole;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// The goal at +x and the ball at the origin: behind the ball is -x.
TEST(LabRoleTest, GoesBehindTheBallPassingBesideItWhenComingFromTheFront) {
    struct Case {
        std::string robot;
        Vector2<double> self;
        Vector2<double> expected;
    };
    const double behind = -LabRole::BEHIND_BALL;
    const double beside = LabRole::AROUND_BALL;
    // The side follows the robot's y: +2 gives +beside and -0.1 gives -beside. A robot at y = 0
    // that is too close is sent to +beside.
    const std::vector<Case> cases = {
        {"behind", {-3.0, 0.5}, {behind, 0.0}},
        {"just behind enough", {-LabRole::BEHIND_MARGIN, 0.0}, {behind, 0.0}},
        {"level with it, left", {0.0, 2.0}, {-beside, beside}},
        {"in front, right", {3.0, -0.1}, {-beside, -beside}},
        {"right behind but too close", {-0.1, 0.0}, {-beside, beside}},
    };
    for (const Case &c : cases) {
        const Pose2D target = LabRole::behindBallTarget(c.self, {0.0, 0.0}, {15.0, 0.0});
        EXPECT_NEAR(target.translationX, c.expected.x, 1e-12) << c.robot;
        EXPECT_NEAR(target.translationY, c.expected.y, 1e-12) << c.robot;
        EXPECT_NEAR(target.psi, 0.0, 1e-12) << c.robot << ": faces the goal";
    }
    // Off the goal's axis the approach line turns with it.
    const Pose2D turned = LabRole::behindBallTarget({5.0, 10.0}, {10.0, 5.0}, {15.0, 0.0});
    EXPECT_NEAR(turned.psi, -M_PI / 4.0, 1e-12);
    EXPECT_NEAR(turned.translationX, 10.0 - LabRole::BEHIND_BALL * std::sqrt(0.5), 1e-12);
}

TEST(LabRoleTest, DecisionTrialsRunOnePartPerSpotPoseOrFallPage) {
    motion_lab::LabOptions options;
    // The number of parts each decision trial must plan, one per ball spot, pose or fall page.
    const std::vector<std::pair<std::string, std::size_t>> trials = {
        {"goto-ball", 1}, {"goto-ball-around", 4}, {"goto-pose", 5}, {"get-up", 3}};
    for (const auto &[trial, parts] : trials) {
        options.trial = trial;
        const auto plan = motion_lab::planTrials(options);
        ASSERT_EQ(plan.size(), parts) << trial;
        for (const auto &spec : plan) {
            EXPECT_EQ(spec.trial, trial);
            EXPECT_GT(spec.seconds, 0.0);
        }
    }
    EXPECT_DOUBLE_EQ(DecisionPlan::ballSpot("goto-ball").x, 0.0);
    // The label's suffix picks the spot: "-180" gives (-14, 0), while "-30" is not a known spot
    // and throws.
    const auto around180 = DecisionPlan::ballSpot("goto-ball-around-180");
    EXPECT_NEAR(around180.x, -14.0, 1e-9);
    EXPECT_NEAR(around180.y, 0.0, 1e-9);
    EXPECT_THROW(DecisionPlan::ballSpot("goto-ball-around-30"), std::invalid_argument);
}

} // namespace
