/*
 * Tests for the perception message builder. One test checks that the default message holds every
 * top-level expression kind found in a recorded server line. Another checks that the setters
 * produce the server's exact number and expression text, and a third checks that optional parts
 * can be left out. The helpers read the message by counting parentheses rather than through the
 * builder, and pull out the keyword that follows each '(' at a chosen nesting depth. recordedLine
 * reads one line of the recorded stream file whose path Script gives.
 */
#include "PerceptionMessageBuilder.h"
#include "Script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using test_server::PerceptionMessageBuilder;

// Keywords of the expressions at nesting depth `depth` (1 = top level), in order.
std::vector<std::string> keywordsAtDepth(const std::string& message, int depth) {
    // A keyword is the text after '(' up to the next space or parenthesis. For "(See (B (pol 1 2
    // 3)))", depth 1 gives {"See"} and depth 2 gives {"B"}.
    std::vector<std::string> keywords;
    int level = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '(') {
            ++level;
            if (level == depth) {
                keywords.push_back(message.substr(i + 1, message.find_first_of(" ()", i + 1) - i - 1));
            }
        } else if (message[i] == ')') {
            --level;
            // A ')' with no open '(' to match would make every later depth wrong, so the scan
            // stops at the first one.
            if (level < 0) {
                ADD_FAILURE() << "unbalanced ')' at " << i;
                return keywords;
            }
        }
    }
    // A positive level here means some '(' was never closed.
    EXPECT_EQ(level, 0) << "unbalanced parentheses";
    return keywords;
}

std::multiset<std::string> asMultiset(const std::vector<std::string>& v) {
    return std::multiset<std::string>(v.begin(), v.end());
}

// Counts lines from 1: number 1 reads one line and returns it, and number 0 reads nothing and
// returns an empty string.
std::string recordedLine(std::size_t number) {
    std::ifstream in(test_server::Script::recordedStreamPath());
    std::string line;
    for (std::size_t i = 0; i < number && std::getline(in, line); ++i) {
    }
    return line;
}

TEST(PerceptionMessageBuilderTest, DefaultMessageHasEveryKindTheServerSends) {
    const std::string message = PerceptionMessageBuilder().build();
    const std::multiset<std::string> top = asMultiset(keywordsAtDepth(message, 1));

    // Line 33 of the recording holds vision, a heard message and both foot sensors.
    const std::vector<std::string> recorded = keywordsAtDepth(recordedLine(33), 1);
    // The recorded keywords go through a set, so a kind that repeats in the recording is checked
    // only once.
    for (const std::string& keyword : std::set<std::string>(recorded.begin(), recorded.end())) {
        EXPECT_GT(top.count(keyword), 0u) << keyword;
    }
    EXPECT_EQ(top.count("HJ"), 22u);
    EXPECT_EQ(top.count("FRP"), 2u);
    EXPECT_EQ(top.count("hear"), 2u);
    EXPECT_EQ(top.count("See"), 1u);
    // The total of 31 leaves no room for any top-level kind other than the ones counted above.
    EXPECT_EQ(top.size(), 22u + 2u + 2u + 5u) << "time, GS, GYR, ACC and See once each";

    for (const char* sensor : PerceptionMessageBuilder::JOINT_SENSOR_NAMES) {
        // This matches the exact start of each joint expression, so a missing name or a changed
        // field order fails the test.
        EXPECT_NE(message.find(std::string("(HJ (n ") + sensor + ") (ax "), std::string::npos) << sensor;
    }
    // Depth 2 also picks up the inner keywords of the HJ, GS and other expressions. That is why
    // only the presence of the seen-object kinds is checked, plus the count of two players.
    const std::multiset<std::string> seen = asMultiset(keywordsAtDepth(message, 2));
    for (const char* kind : {"F1L", "F2L", "G1L", "G2L", "B", "P", "L"}) {
        EXPECT_GT(seen.count(kind), 0u) << kind;
    }
    EXPECT_EQ(seen.count("P"), 2u);
}

TEST(PerceptionMessageBuilderTest, WritesTheServersNumberAndExpressionFormat) {
    PerceptionMessageBuilder builder;
    // Each setter returns the builder, so all of them chain on one object before build.
    builder.setTime(3.5)
        .setGameTime(1.25)
        .setPlayMode("KickOff_Left")
        .setScore(2, 1)
        .setUniformNumber(9, "right")
        .setJointAngle(2, 90)
        .setGyro(180, 0, -90)
        .setAccelerometer(0, 0, 9.81)
        .setLeftFootForce(PerceptionMessageBuilder::FootForce{{{0.01, 0, -0.01}}, {{0, 0, 22.6}}})
        .clearSeenObjects()
        .setBall(PerceptionMessageBuilder::Polar{2, 90, 0})
        .addLine({1, 2, 3}, {4, 5, 6})
        .addPlayer({"Opp", 3, {{"head", {7.08, 15.49, 0.09}}}})
        .clearHear()
        .addHear({"Tesmera", 1.2, std::nullopt, "AQID"})
        .addHear({"Opp", 1.2, -45.5, "xyz"});
    const std::string message = builder.build();

    // Every number is written with two decimals (3.5 becomes "3.50", 22.6 becomes "22.60"). The
    // test expects joint index 2 to be named laj1, and a heard message with no direction to be
    // written as "self". The two hear expressions must follow each other directly.
    for (const char* expected :
         {"(time (now 3.50))", "(GS (unum 9) (team right) (sl 2) (sr 1) (t 1.25) (pm KickOff_Left))",
          "(HJ (n laj1) (ax 90.00))", "(GYR (n torso) (rt 180.00 0.00 -90.00))", "(ACC (n torso) (a 0.00 0.00 9.81))",
          "(FRP (n lf) (c 0.01 0.00 -0.01) (f 0.00 0.00 22.60))",
          "(See (B (pol 2.00 90.00 0.00)) (P (team Opp) (id 3) (head (pol 7.08 15.49 0.09))) "
          "(L (pol 1.00 2.00 3.00) (pol 4.00 5.00 6.00)))",
          "(hear Tesmera 1.20 self AQID)(hear Opp 1.20 -45.50 xyz)"}) {
        EXPECT_NE(message.find(expected), std::string::npos) << expected << "\nin: " << message;
    }
    // A closing parenthesis followed by two spaces would mean an empty part was still written with
    // its separator.
    EXPECT_EQ(message.find(")  "), std::string::npos);
    // Top-level expressions follow each other without anything in between.
    int level = 0;
    // At level 0 each character must open a new expression, so no space, text or newline may
    // appear before or between top-level expressions.
    for (char c : message) {
        if (level == 0) {
            EXPECT_EQ(c, '(');
        }
        level += c == '(' ? 1 : c == ')' ? -1 : 0;
    }
}

TEST(PerceptionMessageBuilderTest, OptionalPartsCanBeLeftOut) {
    // Turns off every optional part, then appends one raw expression that the builder does not
    // know.
    const std::string message = PerceptionMessageBuilder()
                                    .clearUniformNumber()
                                    .setVision(false)
                                    .clearHear()
                                    .setLeftFootForce(std::nullopt)
                                    .setRightFootForce(std::nullopt)
                                    .addRawExpression("(AgentState (temp 40) (battery 90))")
                                    .build();
    const std::vector<std::string> top = keywordsAtDepth(message, 1);
    const std::multiset<std::string> kinds = asMultiset(top);
    EXPECT_EQ(kinds.count("See") + kinds.count("hear") + kinds.count("FRP"), 0u);
    EXPECT_EQ(message.find("unum"), std::string::npos);
    // The raw expression comes after all the built-in expressions.
    EXPECT_EQ(top.back(), "AgentState");
    EXPECT_EQ(kinds.count("HJ"), 22u);
    // There are 22 joint expressions, so the valid indices are 0 to 21 and 22 is the first
    // out-of-range one.
    EXPECT_THROW(PerceptionMessageBuilder().setJointAngle(22, 0), std::out_of_range);
}

} // namespace
