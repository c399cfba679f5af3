/*
 * Checks the fixed placements that KickPlan offers for kick trials and the set plays that
 * SetPlayPlan offers. The first test walks every placement and checks that no two share a label.
 * For the kick-around placements it checks that the ball lies on the centre spot and the robot
 * stands 1 to 3 m away at eight distinct bearings, then looks up named placements relative to
 * KickPlan::TARGET. The second test maps each set-play label to the server's play-mode text for
 * both sides, with the opponent's plays swapping the sides, and checks that the robot starts 2.5
 * to 3 m from the ball.
 */
#include "KickPlan.h"
#include "SetPlayPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "representations/GameState.h"

namespace {

using motion_lab::KickPlan;
using motion_lab::SetPlayPlan;
using representations::GameState;
using representations::PlaySide;

TEST(KickPlanTest, PlacementsSurroundTheCentreSpotOneToThreeMetresAway) {
    std::set<std::string> labels;
    std::set<long> bearings;
    for (const auto &placement : KickPlan::placements()) {
        labels.insert(placement.label);
        // rfind from position 0 can only match at the start, so this is a prefix test. Other
        // placements skip the geometry checks but still count in the label set.
        if (placement.label.rfind("kick-around-", 0) != 0) {
            continue;
        }
        const double dx = placement.robot.translationX - placement.ball.x;
        const double dy = placement.robot.translationY - placement.ball.y;
        EXPECT_EQ(placement.ball.x, 0.0);
        EXPECT_EQ(placement.ball.y, 0.0);
        EXPECT_GE(std::hypot(dx, dy), 1.0 - 1e-9) << placement.label;
        EXPECT_LE(std::hypot(dx, dy), 3.0 + 1e-9) << placement.label;
        // Bearings are rounded to whole degrees so that rounding noise cannot split one direction
        // in two; 44.9999999 and 45.0000001 both become 45.
        bearings.insert(std::lround(std::atan2(dy, dx) * 180.0 / M_PI));
    }
    EXPECT_EQ(bearings.size(), 8u) << "every side of the ball once";
    // A set drops duplicates, so equal sizes mean each label names exactly one placement.
    EXPECT_EQ(labels.size(), KickPlan::placements().size()) << "labels pick placements";

    // 2 m straight behind, facing the goal; the goal 10 m from the ball.
    const auto &behind = KickPlan::placement("kick-from-behind");
    EXPECT_DOUBLE_EQ(behind.ball.x - behind.robot.translationX, 2.0);
    EXPECT_DOUBLE_EQ(behind.robot.psi, 0.0);
    const auto &goal = KickPlan::placement("goal-from-10m");
    // The goal placement puts the ball exactly 10 m short of the target along x, with the robot 2
    // m behind it.
    EXPECT_DOUBLE_EQ(KickPlan::TARGET.x - goal.ball.x, 10.0);
    EXPECT_DOUBLE_EQ(goal.ball.x - goal.robot.translationX, 2.0);
    // The shots lie within the standing kick's reach of the goal's centre.
    for (const char *label : {"shot-from-2m", "shot-from-side"}) {
        const auto &shot = KickPlan::placement(label);
        EXPECT_LE((KickPlan::TARGET - shot.ball).abs(), 3.0) << label;
        EXPECT_TRUE(shot.toGoal) << label;
    }
    // A kick-around label outside the eight placements is not looked up leniently; it must throw.
    EXPECT_THROW(KickPlan::placement("kick-around-9"), std::invalid_argument);
}

TEST(SetPlayPlanTest, ModesCarryTheServersNamesForEitherSide) {
    struct Case {
        const char *label;
        const char *left;
        const char *right;
    };
    const Case cases[] = {
        {"set-play-kick-off", "KickOff_Left", "KickOff_Right"},
        {"set-play-kick-in", "KickIn_Left", "KickIn_Right"},
        {"set-play-corner-kick", "corner_kick_left", "corner_kick_right"},
        {"set-play-corner-kick-moved", "corner_kick_left", "corner_kick_right"},
        {"set-play-goal-kick", "goal_kick_left", "goal_kick_right"},
        {"set-play-free-kick", "free_kick_left", "free_kick_right"},
        {"set-play-opponent-kick-off", "KickOff_Right", "KickOff_Left"},
        {"set-play-opponent-kick-in", "KickIn_Right", "KickIn_Left"},
        {"set-play-opponent-corner-kick", "corner_kick_right", "corner_kick_left"},
        {"set-play-opponent-goal-kick", "goal_kick_right", "goal_kick_left"},
        {"set-play-opponent-free-kick", "free_kick_right", "free_kick_left"},
    };
    // Comparing the counts first means a set play missing from the table fails here instead of
    // going unchecked.
    ASSERT_EQ(SetPlayPlan::setPlays().size(), std::size(cases));
    for (const auto &c : cases) {
        const auto &play = SetPlayPlan::setPlay(c.label);
        EXPECT_EQ(GameState::playModeToText(SetPlayPlan::serverMode(play, PlaySide::LEFT)), c.left) << c.label;
        EXPECT_EQ(GameState::playModeToText(SetPlayPlan::serverMode(play, PlaySide::RIGHT)), c.right) << c.label;
        // own must be true exactly when the label lacks "opponent".
        EXPECT_EQ(play.own, std::string(c.label).find("opponent") == std::string::npos) << c.label;
        const double distance = std::hypot(play.robot.translationX - play.ball.x, play.robot.translationY - play.ball.y);
        // The small tolerance lets a robot placed at exactly 2.5 m pass despite rounding.
        EXPECT_GE(distance, 2.5 - 1e-9) << c.label;
        EXPECT_LE(distance, 3.0) << c.label;
    }
}

} // namespace
