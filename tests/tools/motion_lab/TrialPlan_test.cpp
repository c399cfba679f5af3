/*
 * Checks planTrials, which turns LabOptions into an ordered list of trial specs. Each spec has a
 * trial name, a label, a commanded velocity, an optional walk mode, a duration and, for kicks, a
 * leg and a page. Every trial has its own defaults, and any option given replaces them. Composite
 * trials such as all, fall-detect, localize or ball expand into several specs, some taking their
 * durations from the ball, player, kick and set-play plans. Also checks which agent numbers are
 * measured when every fielded robot type is wanted.
 */
#include "TrialPlan.h"

#include "BallPlan.h"
#include "KickPlan.h"
#include "PlayerPlan.h"
#include "SetPlayPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using motion_lab::LabOptions;
using motion_lab::planTrials;

// Options naming only the trial, so every other setting keeps its default.
LabOptions trial(const std::string &name) {
    LabOptions options;
    options.trial = name;
    return options;
}

// The team plays robot type 0 on numbers 1-3, 6 and 9-11, type 4 on 4 and 5,
// type 2 on 7 and 8: one number of each, in the order they come.
TEST(TrialPlanTest, EveryTypeMeasuresOneNumberOfEachFieldedRobotType) {
    LabOptions options = trial("all");
    // Without everyType, only the given number is measured.
    options.agentNumber = 9;
    EXPECT_EQ(motion_lab::agentNumbersToMeasure(options), std::vector<int>{9});
    options.everyType = true;
    EXPECT_EQ(motion_lab::agentNumbersToMeasure(options), (std::vector<int>{1, 4, 7}));
    // Per-type runs are labelled with a /type-N suffix.
    EXPECT_EQ(motion_lab::labelForRobotType("kick-left", 2), "kick-left/type-2");
}

TEST(TrialPlanTest, WalkWithoutVelocitySprintsForward) {
    const auto plan = planTrials(trial("walk"));
    ASSERT_EQ(plan.size(), 1u);
    // The walk defaults: 0.9 m/s forward, mode 5, 20 s.
    EXPECT_DOUBLE_EQ(plan[0].velocity.translationX, 0.9);
    EXPECT_DOUBLE_EQ(plan[0].velocity.translationY, 0.0);
    EXPECT_EQ(plan[0].mode, 5);
    EXPECT_DOUBLE_EQ(plan[0].seconds, 20.0);
}

TEST(TrialPlanTest, GivenVelocitiesReplaceTheDefaultsAndLeaveTheModeToTheRequest) {
    LabOptions options = trial("walk");
    options.vy = 0.2;
    options.seconds = 5.0;
    const auto walk = planTrials(options)[0];
    // Once any velocity is given, the others drop to zero instead of keeping their defaults, and
    // no mode is chosen.
    EXPECT_DOUBLE_EQ(walk.velocity.translationX, 0.0) << "no forward speed unless asked for";
    EXPECT_DOUBLE_EQ(walk.velocity.translationY, 0.2);
    EXPECT_FALSE(walk.mode.has_value());
    EXPECT_DOUBLE_EQ(walk.seconds, 5.0);

    options.mode = 1;
    EXPECT_EQ(planTrials(options)[0].mode, 1);
}

TEST(TrialPlanTest, EachTrialHasItsOwnDefaults) {
    const auto turn = planTrials(trial("turn"))[0];
    EXPECT_DOUBLE_EQ(turn.velocity.psi, 2.0);
    EXPECT_DOUBLE_EQ(turn.velocity.translationX, 0.0);
    EXPECT_DOUBLE_EQ(planTrials(trial("stand"))[0].seconds, 60.0);
    EXPECT_DOUBLE_EQ(planTrials(trial("getup-back"))[0].seconds, 10.0);
    EXPECT_DOUBLE_EQ(planTrials(trial("square"))[0].velocity.translationX, 0.4);

    const auto kick = planTrials(trial("kick"))[0];
    EXPECT_EQ(kick.leg, "right");
    // The label is kick- plus the leg, with the page appended after another dash when one is
    // chosen.
    EXPECT_EQ(kick.label, "kick-right");
    EXPECT_EQ(kick.page, "");
    LabOptions standing = trial("kick");
    standing.leg = "left";
    standing.page = "kickLeftLegStanding";
    const auto chosen = planTrials(standing)[0];
    EXPECT_EQ(chosen.page, "kickLeftLegStanding");
    EXPECT_EQ(chosen.label, "kick-left-kickLeftLegStanding");
}

TEST(TrialPlanTest, AllRunsEveryTrialOnceWithTheSuiteVelocities) {
    LabOptions options = trial("all");
    options.seconds = 30.0;
    const auto plan = planTrials(options);
    std::vector<std::string> labels;
    for (const auto &spec : plan) {
        labels.push_back(spec.label);
        // The given duration replaces every trial's own default.
        EXPECT_DOUBLE_EQ(spec.seconds, 30.0) << spec.label;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"stand", "walk-forward", "walk-backward", "walk-sideways", "turn",
                                                "square", "getup-front", "getup-back", "kick-left", "kick-right",
                                                "zmp-kick-right"}));
    // The walks keep their own speeds: forward 0.9 at mode 5, backward -0.5, sideways 0.25 and
    // turning 2.0; index 10 is zmp-kick-right, whose trial is zmp-kick.
    EXPECT_DOUBLE_EQ(plan[1].velocity.translationX, 0.9);
    EXPECT_EQ(plan[1].mode, 5);
    EXPECT_DOUBLE_EQ(plan[2].velocity.translationX, -0.5);
    EXPECT_DOUBLE_EQ(plan[3].velocity.translationY, 0.25);
    EXPECT_DOUBLE_EQ(plan[4].velocity.psi, 2.0);
    EXPECT_EQ(plan[8].leg, "left");
    EXPECT_EQ(plan[10].trial, "zmp-kick");
}

} // namespace

TEST(TrialPlanTest, FallDetectLaysTheRobotDownWithEachFallPageThenWalksItOver) {
    const auto plan = planTrials(trial("fall-detect"));
    // The three lying-down parts each use a page; the fourth has none and walks at 1.2 m/s unless
    // vx is given.
    ASSERT_EQ(plan.size(), 4u);
    const std::vector<std::string> labels = {"fall-detect-front", "fall-detect-back", "fall-detect-side",
                                             "fall-detect-walk"};
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].trial, "fall-detect");
        EXPECT_EQ(plan[i].label, labels[i]);
        EXPECT_EQ(plan[i].page.empty(), i == 3) << labels[i];
    }
    EXPECT_DOUBLE_EQ(plan[3].velocity.translationX, 1.2);
    EXPECT_EQ(plan[3].mode, 5);

    LabOptions faster = trial("fall-detect");
    faster.vx = 1.5;
    EXPECT_DOUBLE_EQ(planTrials(faster)[3].velocity.translationX, 1.5);
}

TEST(TrialPlanTest, CameraHeightStandsThenWalksAtTopSpeed) {
    const auto plan = planTrials(trial("camera-height"));
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].label, "camera-height-stand");
    EXPECT_DOUBLE_EQ(plan[0].velocity.translationX, 0.0);
    EXPECT_EQ(plan[1].label, "camera-height-walk");
    EXPECT_DOUBLE_EQ(plan[1].velocity.translationX, 0.9);
    // The two parts share one 60 s budget.
    EXPECT_DOUBLE_EQ(plan[0].seconds + plan[1].seconds, 60.0);
}

TEST(TrialPlanTest, LocalizeWalksTheSquareThenTheRouteAcrossTheField) {
    const auto plan = planTrials(trial("localize"));
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].label, "localize-square");
    EXPECT_EQ(plan[1].label, "localize-route");
    for (const auto &spec : plan) {
        EXPECT_EQ(spec.trial, "localize");
        EXPECT_DOUBLE_EQ(spec.velocity.translationX, 0.4) << "the square's speed";
        EXPECT_FALSE(spec.mode.has_value());
    }
    EXPECT_DOUBLE_EQ(plan[0].seconds, 120.0);
    EXPECT_DOUBLE_EQ(plan[1].seconds, 180.0) << "30 m take longer";

    // A given speed, mode and duration apply to both parts alike.
    LabOptions given = trial("localize");
    given.vx = 0.6;
    given.mode = 5;
    given.seconds = 50.0;
    for (const auto &spec : planTrials(given)) {
        EXPECT_DOUBLE_EQ(spec.velocity.translationX, 0.6);
        EXPECT_EQ(spec.mode, 5);
        EXPECT_DOUBLE_EQ(spec.seconds, 50.0);
    }
}

TEST(TrialPlanTest, KidnapGivesTheEstimateFifteenSecondsToRecover) {
    const auto plan = planTrials(trial("kidnap"));
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].trial, "kidnap");
    EXPECT_EQ(plan[0].label, "kidnap");
    EXPECT_DOUBLE_EQ(plan[0].seconds, 15.0);
}

TEST(TrialPlanTest, BallRunsEachPartForAsLongAsItsPlacementsTake) {
    LabOptions options = trial("ball");
    options.mode = 1;
    const auto plan = planTrials(options);
    std::vector<std::string> labels;
    for (const auto &spec : plan) {
        labels.push_back(spec.label);
        EXPECT_EQ(spec.trial, "ball");
        // Each ball part lasts as long as its own placements take, and the requested mode passes
        // through unchanged.
        EXPECT_DOUBLE_EQ(spec.seconds, motion_lab::ballPart(spec.label).seconds());
        EXPECT_EQ(spec.mode, 1);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"ball-still", "ball-walk", "ball-rolling", "ball-unseen", "ball-unseen-rolling"}));
}

TEST(TrialPlanTest, PlayersRunsEveryRound) {
    const auto plan = planTrials(trial("players"));
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].label, "players");
    // One spec covers every round, each PLAYER_ROUND_SECONDS long.
    EXPECT_DOUBLE_EQ(plan[0].seconds,
                     motion_lab::PLAYER_ROUND_SECONDS * static_cast<double>(motion_lab::playerRounds().size()));
}

TEST(TrialPlanTest, KickToTargetRunsEveryPlacementOrTheOnePartAsked) {
    LabOptions options = trial("kick-to-target");
    const auto all = planTrials(options);
    // One spec per kick placement, 20 s each by default.
    EXPECT_EQ(all.size(), motion_lab::KickPlan::placements().size());
    for (const auto &spec : all) {
        EXPECT_DOUBLE_EQ(spec.seconds, 20.0);
    }
    // Naming a part narrows the plan to that placement alone, and the given seconds apply to it.
    options.part = "kick-from-behind";
    options.seconds = 8.0;
    const auto plan = planTrials(options);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].label, "kick-from-behind");
    EXPECT_DOUBLE_EQ(plan[0].seconds, 8.0);
}

TEST(TrialPlanTest, SetPlaysGiveOurOwnModesLongerThanTheOpponents) {
    const auto plan = planTrials(trial("set-plays"));
    EXPECT_EQ(plan.size(), motion_lab::SetPlayPlan::setPlays().size());
    for (const auto &spec : plan) {
        // Set plays the team takes itself get 30 s; the opponent's get 10.
        EXPECT_DOUBLE_EQ(spec.seconds, motion_lab::SetPlayPlan::setPlay(spec.label).own ? 30.0 : 10.0) << spec.label;
    }
}
