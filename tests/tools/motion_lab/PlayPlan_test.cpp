#include "PlayPlan.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "LabOptions.h"
#include "TrialPlan.h"

namespace {

using motion_lab::PlayPlan;

// Every shot starts 6-12 m from our goal's centre, in front of it, and is
// rolled at a point of the goal mouth fast enough to pass the line by a
// metre; the spots differ, and they are the same each time.
TEST(PlayPlanTest, ShotsComeFromTheirBandAtTheGoalMouth) {
    const auto &shots = PlayPlan::shots();
    ASSERT_EQ(10u, shots.size());
    std::set<double> spotsX;
    for (const auto &shot : shots) {
        const double distance = std::hypot(shot.spot.x - PlayPlan::OWN_GOAL_X, shot.spot.y);
        EXPECT_GE(distance, PlayPlan::SHOT_MIN_DISTANCE) << shot.label;
        EXPECT_LE(distance, PlayPlan::SHOT_MAX_DISTANCE) << shot.label;
        EXPECT_EQ(PlayPlan::OWN_GOAL_X, shot.aim.x) << shot.label;
        EXPECT_LE(std::abs(shot.aim.y), PlayPlan::SHOT_AIM_HALF_WIDTH) << shot.label;
        // Along the line from the spot to the aim.
        const auto way = shot.aim - shot.spot;
        EXPECT_NEAR(0.0, way.x * shot.velocity.y - way.y * shot.velocity.x, 1e-9) << shot.label;
        EXPECT_LT(shot.velocity.x, 0.0) << shot.label;
        EXPECT_NEAR((way.abs() + PlayPlan::SHOT_OVERSHOOT) / PlayPlan::ROLL_DISTANCE_PER_SPEED, shot.velocity.abs(),
                    1e-9)
            << shot.label;
        spotsX.insert(shot.spot.x);
    }
    EXPECT_EQ(shots.size(), spotsX.size());
    EXPECT_EQ(shots[3].spot.x, PlayPlan::shot("shot-4").spot.x);
    EXPECT_THROW(PlayPlan::shot("shot-11"), std::invalid_argument);
}

TEST(PlayPlanTest, AttackIsTheAttackAndTheDribblesAndGoalieOneTrialPerShot) {
    motion_lab::LabOptions options;
    options.trial = "attack";
    const auto attack = motion_lab::planTrials(options);
    ASSERT_EQ(4u, attack.size());
    EXPECT_EQ("attack", attack[0].label);
    EXPECT_EQ("dribble", attack[1].label);
    EXPECT_EQ(PlayPlan::ATTACK_SECONDS, attack[1].seconds);
    EXPECT_EQ("dribble-at-post", attack[2].label);
    EXPECT_EQ(PlayPlan::POST_SECONDS, attack[2].seconds);
    EXPECT_EQ("dribble-blocked", attack[3].label);
    EXPECT_EQ(PlayPlan::BLOCKED_SECONDS, attack[3].seconds);
    options.trial = "goalie";
    const auto goalie = motion_lab::planTrials(options);
    ASSERT_EQ(10u, goalie.size());
    EXPECT_EQ("shot-1", goalie[0].label);
    EXPECT_EQ(PlayPlan::SHOT_SECONDS, goalie[9].seconds);
}

} // namespace
