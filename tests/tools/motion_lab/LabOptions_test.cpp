/*
 * Tests parseLabOptions, which turns a command line into LabOptions. A helper builds an argv with
 * a program name put first, so each test lists only the options. The tests cover the defaults, the
 * parsing of each option, agent numbers that depend on the trial, and --help. A parameterised
 * table of refused command lines then requires a CommandLineError whose message names the
 * offending option or value.
 */
#include "LabOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/command_line_parser/CommandLineParser.h"

namespace {

using motion_lab::LabOptions;
using motion_lab::parseLabOptions;
using utils::command_line_parser::CommandLineError;

// The arguments are taken by value so the program name can be put in front. argv points into the
// strings of this local vector, which live until parseLabOptions returns.
LabOptions parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "tesmera-motion-lab");
    std::vector<const char *> argv;
    for (const auto &argument : arguments) {
        argv.push_back(argument.c_str());
    }
    // The cast is needed because the vector's size is a size_t while argc is an int.
    return parseLabOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(LabOptionsTest, DefaultsAreTheAgentsExceptTheNumber) {
    const LabOptions options = parse({"--trial", "stand"});
    EXPECT_EQ(options.serverIP, "127.0.0.1");
    EXPECT_EQ(options.serverPort, 3100);
    EXPECT_EQ(options.monitorPort, 3200);
    EXPECT_EQ(options.agentNumber, 1);
    EXPECT_EQ(options.teamName, "Tesmera");
    EXPECT_EQ(options.configurationFolder, "../configuration/core/");
    EXPECT_EQ(options.repeat, 1);
    // Every optional setting stays empty unless given: seconds, the three velocities, mode and
    // leg.
    EXPECT_FALSE(options.seconds || options.vx || options.vy || options.vpsi || options.mode || options.leg);
    EXPECT_EQ(options.side, representations::PlaySide::LEFT);
}

TEST(LabOptionsTest, ReadsEveryOption) {
    const LabOptions options =
        parse({"--server-ip", "10.0.0.2", "--server-port=3110", "--monitor-port", "3210", "--agent-number", "7",
               "--team-name", "Blue", "--configuration", "/tmp/conf", "--trial", "walk", "--repeat", "3",
               "--seconds", "12.5", "--vx", "-0.3", "--vy", "0.1", "--vpsi", "0.5", "--mode", "4"});
    EXPECT_EQ(options.serverIP, "10.0.0.2");
    EXPECT_EQ(options.serverPort, 3110);
    EXPECT_EQ(options.monitorPort, 3210);
    EXPECT_EQ(options.agentNumber, 7);
    EXPECT_EQ(options.teamName, "Blue");
    // A trailing slash is added, so "/tmp/conf" becomes "/tmp/conf/".
    EXPECT_EQ(options.configurationFolder, "/tmp/conf/") << "read as a folder, like the agent's default";
    EXPECT_EQ(options.trial, "walk");
    EXPECT_EQ(options.repeat, 3);
    EXPECT_DOUBLE_EQ(*options.seconds, 12.5);
    EXPECT_DOUBLE_EQ(*options.vx, -0.3);
    EXPECT_DOUBLE_EQ(*options.vy, 0.1);
    EXPECT_DOUBLE_EQ(*options.vpsi, 0.5);
    EXPECT_EQ(*options.mode, 4);

    EXPECT_EQ(*parse({"--trial", "kick", "--leg", "left"}).leg, "left");
    EXPECT_EQ(parse({"--trial", "square", "--trace", "square.csv"}).traceFile, "square.csv");
    EXPECT_TRUE(parse({"--trial", "all", "--every-type"}).everyType);
    EXPECT_EQ(*parse({"--trial", "kick", "--page", "kickLeftLegStanding"}).page, "kickLeftLegStanding");
    EXPECT_FALSE(parse({"--trial", "all"}).everyType);
    // The options a trial accepts differ: fall-detect takes --vx, while the refusal table shows
    // that stand and kidnap refuse it.
    EXPECT_DOUBLE_EQ(*parse({"--trial", "fall-detect", "--vx", "1.5"}).vx, 1.5);
    EXPECT_EQ(parse({"--trial", "camera-height", "--every-type"}).trial, "camera-height");
    EXPECT_EQ(parse({"--trial", "kidnap", "--side", "right"}).side, representations::PlaySide::RIGHT);
    EXPECT_EQ(parse({"--trial", "stand", "--side", "left"}).side, representations::PlaySide::LEFT);
    // The side also takes the "=" form.
    const LabOptions localize = parse({"--trial", "localize", "--vx", "0.6", "--mode", "5", "--side=right"});
    EXPECT_DOUBLE_EQ(*localize.vx, 0.6);
    EXPECT_EQ(*localize.mode, 5);
    EXPECT_EQ(localize.side, representations::PlaySide::RIGHT);
    EXPECT_EQ(*parse({"--trial", "ball", "--mode", "1"}).mode, 1) << "the slow walk's mode";
    EXPECT_EQ(parse({"--trial", "players", "--repeat", "2"}).repeat, 2);
}

// set-plays defaults to agent number 10 unless a number is given. kick-to-target keeps 1, and its
// part stays empty unless --part names one.
TEST(LabOptionsTest, SetPlaysPlayTheKickerUnlessANumberIsGivenAndPartsPickOnePlacement) {
    EXPECT_EQ(parse({"--trial", "set-plays"}).agentNumber, 10) << "our kick-off is the kicker's";
    EXPECT_EQ(parse({"--trial", "set-plays", "--agent-number", "4"}).agentNumber, 4);
    EXPECT_TRUE(parse({"--trial", "set-plays", "--every-type"}).everyType);
    EXPECT_EQ(parse({"--trial", "kick-to-target"}).agentNumber, 1);
    EXPECT_EQ(*parse({"--trial", "kick-to-target", "--part", "goal-from-10m"}).part, "goal-from-10m");
    EXPECT_FALSE(parse({"--trial", "kick-to-target"}).part);
}

TEST(LabOptionsTest, AttackPlaysAFieldPlayerAndGoalieOnlyTheGoalkeeper) {
    EXPECT_EQ(parse({"--trial", "attack"}).agentNumber, 10);
    EXPECT_EQ(parse({"--trial", "attack", "--agent-number", "7"}).agentNumber, 7);
    EXPECT_EQ(parse({"--trial", "goalie"}).agentNumber, 1);
    // The goalie trial fixes the number: another number is refused, as is --every-type.
    EXPECT_THROW(parse({"--trial", "goalie", "--agent-number", "4"}), CommandLineError);
    EXPECT_THROW(parse({"--trial", "goalie", "--every-type"}), CommandLineError);
}

TEST(LabOptionsTest, HelpNeedsNoTrial) {
    EXPECT_TRUE(parse({"--help"}).help);
    // --help skips validation: a --repeat of 0, refused in the table below, passes here.
    EXPECT_TRUE(parse({"--help", "--repeat", "0"}).help) << "nothing else is checked";
}

// One refused command line and a word its error message must contain.
struct RefusedCase {
    std::vector<std::string> arguments;
    // A word the message must contain, so that it points at the fault.
    const char *mentions;
};

// GoogleTest calls this overload, found through the parameter's namespace, to show a failing case
// as its command line instead of a byte dump.
void PrintTo(const RefusedCase &c, std::ostream *out) {
    for (const auto &argument : c.arguments) {
        *out << argument << ' ';
    }
}

class LabOptionsRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Only CommandLineError counts as a proper refusal. Any other exception escapes the catch, and
// GoogleTest reports the test as failed.
TEST_P(LabOptionsRefusalTest, SaysWhatIsWrong) {
    try {
        parse(GetParam().arguments);
        // Reached only if parse returned normally, which for these command lines is a failure.
        ADD_FAILURE() << "accepted";
    } catch (const CommandLineError &error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().mentions), std::string::npos) << error.what();
    }
}

// Each case needs a word from the message, not the whole text. An empty command line must name
// --trial, and "fast" needs only "vx". "Right" is refused where "right" is read, so side values
// are case-sensitive. 70000 lies above the highest TCP port, 65535. A set-play label given as
// --part to kick-to-target must be named back.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, LabOptionsRefusalTest,
    ::testing::Values(RefusedCase{{}, "--trial"}, RefusedCase{{"--trial", "dance"}, "dance"},
                      RefusedCase{{"--trial", "stand", "--repeat", "0"}, "--repeat"},
                      RefusedCase{{"--trial", "stand", "--seconds", "0"}, "--seconds"},
                      RefusedCase{{"--trial", "walk", "--vx", "nan"}, "--vx"},
                      RefusedCase{{"--trial", "walk", "--vx", "fast"}, "vx"},
                      RefusedCase{{"--trial", "stand", "--vx", "0.3"}, "--vx"},
                      RefusedCase{{"--trial", "turn", "--vy", "0.1"}, "--vy"},
                      RefusedCase{{"--trial", "all", "--vpsi", "1"}, "--vpsi"},
                      RefusedCase{{"--trial", "square", "--vx", "0"}, "top speed"},
                      RefusedCase{{"--trial", "walk", "--mode", "2"}, "--mode"},
                      RefusedCase{{"--trial", "walk", "--leg", "left"}, "--leg"},
                      RefusedCase{{"--trial", "camera-height", "--vpsi", "1"}, "--vpsi"},
                      RefusedCase{{"--trial", "kick", "--leg", "both"}, "both"},
                      RefusedCase{{"--trial", "zmp-kick", "--leg", "left"}, "right leg only"},
                      RefusedCase{{"--trial", "stand", "--server-port", "70000"}, "--server-port"},
                      RefusedCase{{"--trial", "stand", "--monitor-port", "0"}, "--monitor-port"},
                      RefusedCase{{"--trial", "stand", "--agent-number", "12"}, "agent number"},
                      RefusedCase{{"--trial", "stand", "--team-name", "A B"}, "team name"},
                      RefusedCase{{"--trial", "stand", "--speed", "1"}, "speed"},
                      RefusedCase{{"--trial", "all", "--every-type", "--agent-number", "4"}, "--agent-number"},
                      RefusedCase{{"--trial", "walk", "--page", "kickLeftLeg"}, "--page"},
                      RefusedCase{{"--trial", "stand", "--side", "up"}, "--side"},
                      RefusedCase{{"--trial", "stand", "--side", "Right"}, "Right"},
                      RefusedCase{{"--trial", "localize", "--vx", "-0.2"}, "top speed"},
                      RefusedCase{{"--trial", "kidnap", "--vx", "0.3"}, "--vx"},
                      RefusedCase{{"--trial", "kidnap", "--mode", "5"}, "--mode"},
                      RefusedCase{{"--trial", "ball", "--seconds", "30"}, "--seconds"},
                      RefusedCase{{"--trial", "players", "--seconds", "30"}, "--seconds"},
                      RefusedCase{{"--trial", "players", "--mode", "5"}, "--mode"},
                      RefusedCase{{"--trial", "walk", "--part", "walk"}, "--part"},
                      RefusedCase{{"--trial", "kick-to-target", "--part", "set-play-kick-in"}, "set-play-kick-in"}));

} // namespace
