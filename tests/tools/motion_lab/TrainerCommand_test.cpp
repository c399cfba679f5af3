/*
 * Checks the text commands TrainerCommand builds for the simulator's trainer: each is one
 * parenthesised expression, and every number is written with four decimals.
 */
#include "TrainerCommand.h"

#include <gtest/gtest.h>

namespace {

using motion_lab::TrainerCommand;

TEST(TrainerCommandTest, MoveTurnsTheHeadingIntoTheServersRotation) {
    // The server's rotation 0 faces +y: a robot facing the opponent goal
    // (+x) is moved with -90.
    EXPECT_EQ(TrainerCommand::moveAgent(1, "Left", -3.0, 0.0, 0.35, 0.0),
              "(agent (unum 1)(team Left)(move -3.0000 0.0000 0.3500 -90.0000))");
    // The rotation is the heading minus 90: a heading of 0 becomes -90 and a heading of 90 becomes
    // 0.
    EXPECT_EQ(TrainerCommand::moveAgent(11, "Right", 1.25, -2.5, 0.4, 90.0),
              "(agent (unum 11)(team Right)(move 1.2500 -2.5000 0.4000 0.0000))");
}

TEST(TrainerCommandTest, BallAndPlayModeCommands) {
    EXPECT_EQ(TrainerCommand::ballPosition(-2.82, 0.05, 0.042), "(ball (pos -2.8200 0.0500 0.0420))");
    // Negative zero prints without its sign.
    EXPECT_EQ(TrainerCommand::ballVelocity(0.0, -0.0, 0.0), "(ball (vel 0.0000 0.0000 0.0000))");
    EXPECT_EQ(TrainerCommand::playMode("PlayOn"), "(playMode PlayOn)");
    EXPECT_EQ(TrainerCommand::kickOff("Left"), "(kickOff Left)");
    EXPECT_EQ(TrainerCommand::gameTime(0.0), "(time 0.0000)");
}

TEST(TrainerCommandTest, SideNamesAsTheServerSpellsThem) {
    EXPECT_EQ(TrainerCommand::sideName(0), "Left");
    EXPECT_EQ(TrainerCommand::sideName(1), "Right");
    EXPECT_EQ(TrainerCommand::sideName(2), "Left") << "a side not yet known is the first team's";
}

} // namespace
