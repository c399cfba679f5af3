/*
 * Tests PerceptorFactory::update. It turns each top-level expression of a parsed message into a
 * perceptor chosen by its keyword, in message order, and replaces the previous cycle's list.
 * Unknown and empty expressions, keywords of the wrong case, and expressions missing a child or
 * token are skipped. A token that is present but not a value of the right kind throws out of
 * update. Recorded messages from Script check the counts per type, and that every prefix of a
 * message either reads or throws.
 */
#include "perception/PerceptorFactory.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "perception/GlobalTimePerceptor.h"
#include "perception/HearPerceptor.h"
#include "perception/HingeJointPerceptor.h"
#include "perception/PerceptionTestSupport.h"
#include "Script.h"
#include "utils/parser/Parser.h"

namespace perception {
namespace {

using testing::ParsedExpression;
using test_server::Script;

std::vector<int> typesOf(const PerceptorFactory &factory) {
    std::vector<int> types;
    for (const auto &perceptor : factory.getPerceptors()) {
        types.push_back(perceptor->getPerceptorType());
    }
    return types;
}

// The parsed tree is destroyed when this returns, after the types have been collected.
std::vector<int> perceive(PerceptorFactory &factory, const std::string &message) {
    ParsedExpression parsed(message);
    factory.update(parsed.tree());
    return typesOf(factory);
}

// 15 expressions give 12 perceptors. (xyz 1), the empty () and the lowercase hj are skipped. "(
// HJ" still counts as a hinge joint because update trims top-level text.
TEST(PerceptorFactoryTest, OnePerceptorPerKnownKeywordInMessageOrder) {
    PerceptorFactory factory;
    const std::vector<int> types = perceive(
        factory, "(time (now 1.50))(xyz 1)(GS (t 0.00) (pm BeforeKickOff))(HJ (n laj1) (ax -12.34))"
                 "(UJ (n a) (ax1 1) (ax2 2))(GYR (n torso) (rt 1 2 3))(ACC (n torso) (a 0 0 9.81))()"
                 "(FRP (n lf) (c 0.01 -0.02 -0.01) (f 0.00 0.00 22.54))(TCH n bumper val 1)"
                 "(AgentState (temp 45) (battery 80))(hear Tesmera 0.00 self Xyz)(See (B (pol 1 2 3)))"
                 "(hj (n laj1) (ax 1))( HJ (n hj1) (ax 0))");
    EXPECT_EQ(types, (std::vector<int>{Perceptor::GLOBAL_TIME, Perceptor::GAME_STATE, Perceptor::HINGE_JOINT,
                                       Perceptor::UNIVERSAL_JOINT, Perceptor::GYRO_RATE, Perceptor::ACCELEROMETER,
                                       Perceptor::FORCE_RESISTANCE, Perceptor::TOUCH, Perceptor::AGENT_STATE,
                                       Perceptor::HEAR, Perceptor::VISION, Perceptor::HINGE_JOINT}));
    const auto &last = static_cast<const HingeJointPerceptor &>(*factory.getPerceptors().back());
    EXPECT_EQ(last.getName(), "hj1");

    // The next update replaces the previous cycle's perceptors.
    EXPECT_EQ(perceive(factory, "(time (now 1.52))"), (std::vector<int>{Perceptor::GLOBAL_TIME}));
    EXPECT_TRUE(perceive(factory, "").empty());
}

// update rewrites the node's own text, dropping the blanks inside the parentheses. The hear
// message is the last token, "Xyz".
TEST(PerceptorFactoryTest, TrimsTopLevelTextInPlace) {
    ParsedExpression parsed("(  hear Tesmera 0.00 self Xyz  )");
    PerceptorFactory factory;
    factory.update(parsed.tree());
    EXPECT_EQ(parsed.node().getText(), "hear Tesmera 0.00 self Xyz");
    ASSERT_EQ(factory.getPerceptors().size(), 1u);
    EXPECT_EQ(static_cast<const HearPerceptor &>(*factory.getPerceptors()[0]).getMessage(), "Xyz");
}

// Expressions that lack a child or token their reading needs are skipped;
// the readings around them are kept.
TEST(PerceptorFactoryTest, SkipsExpressionsCutShort) {
    // "(GYR (n torso) (rt 1 x))" has only two tokens, so it is skipped rather than throwing on x.
    const char *incomplete[] = {
        "(time)", "(time (now))", "(HJ)", "(HJ (n laj1))", "(HJ (n laj1) (ax))",
        "(UJ (n a) (ax1 1))", "(GYR (n torso))", "(GYR (n torso) (rt 1 2))",
        // Too few tokens is decided before any is converted.
        "(GYR (n torso) (rt 1 x))", "(ACC (n torso) (a 0 0))", "(ACC (a 0 0 1))",
        "(FRP (n lf) (c 0 0 0))", "(FRP (n lf) (c 0 0) (f 0 0 1))", "(FRP (n lf) (c 0 0 0) (f 0 0))",
        "(TCH n bumper val)", "(TCH)", "(AgentState (temp 45))", "(hear Tesmera 0.00 self)", "(hear)",
    };
    PerceptorFactory factory;
    for (const char *expression : incomplete) {
        const std::string message = std::string("(time (now 1.50))") + expression + "(HJ (n hj1) (ax 9))";
        // Only the surrounding time and hinge joint remain. Reusing one factory also shows each
        // update replaces the previous list.
        EXPECT_EQ(perceive(factory, message), (std::vector<int>{Perceptor::GLOBAL_TIME, Perceptor::HINGE_JOINT}))
            << expression;
    }
}

// A token that is there but is not a number ends perception.
TEST(PerceptorFactoryTest, MalformedStrictNumberPropagates) {
    // "up" throws because the hear direction must be "self" or a number. "1  2" throws because the
    // doubled blank leaves an empty token.
    const char *malformed[] = {
        "(time (now x))", "(GS (sl a))", "(GYR (n torso) (rt 1 2 x))", "(ACC (n torso) (a 1  2))",
        "(FRP (n lf) (c 0 0 0) (f 0 0 z))", "(TCH n bumper val 5)", "(hear Tesmera x self Xyz)",
        "(hear Tesmera 0.00 up Xyz)",
    };
    for (const char *expression : malformed) {
        PerceptorFactory factory;
        ParsedExpression parsed(std::string("(time (now 1.50))") + expression);
        EXPECT_THROW(factory.update(parsed.tree()), boost::bad_lexical_cast) << expression;
    }
}

TEST(PerceptorFactoryTest, RecordedMessageWithHearingAndVision) {
    const std::vector<std::string> messages = Script::recordedMessages();
    ASSERT_EQ(messages.size(), 150u);
    PerceptorFactory factory;
    // Message 32 gives 30 perceptors. The first is the time 0.88, and the third is a hear from
    // Opp.
    const std::vector<int> types = perceive(factory, messages[32]);
    ASSERT_EQ(types.size(), 30u);
    std::map<int, int> counts;
    for (int type : types) {
        ++counts[type];
    }
    EXPECT_EQ(counts, (std::map<int, int>{{Perceptor::GLOBAL_TIME, 1}, {Perceptor::GAME_STATE, 1},
                                          {Perceptor::HEAR, 1}, {Perceptor::GYRO_RATE, 1},
                                          {Perceptor::ACCELEROMETER, 1}, {Perceptor::VISION, 1},
                                          {Perceptor::FORCE_RESISTANCE, 2}, {Perceptor::HINGE_JOINT, 22}}));
    EXPECT_DOUBLE_EQ(static_cast<const GlobalTimePerceptor &>(*factory.getPerceptors()[0]).getGlobalTime(), 0.88);
    const auto &hear = static_cast<const HearPerceptor &>(*factory.getPerceptors()[2]);
    EXPECT_EQ(hear.getTeam(), "Opp");
    EXPECT_EQ(hear.getMessage(), "OppMsg");
}

TEST(PerceptorFactoryTest, WholeRecordedStreamGivesOnePerceptorPerExpression) {
    std::map<int, int> totals;
    PerceptorFactory factory;
    for (const std::string &message : Script::recordedMessages()) {
        std::unique_ptr<utils::parser::ParserTreeNode> root = utils::parser::Parser().parseMessage(message);
        factory.update(*root);
        // Every expression of the recorded stream is known and complete, so the perceptor count
        // equals the number of top-level children.
        EXPECT_EQ(factory.getPerceptors().size(), root->getNumberOfChildren());
        for (int type : typesOf(factory)) {
            ++totals[type];
        }
    }
    EXPECT_EQ(totals, (std::map<int, int>{{Perceptor::GLOBAL_TIME, 150}, {Perceptor::GAME_STATE, 150},
                                          {Perceptor::HEAR, 119}, {Perceptor::GYRO_RATE, 150},
                                          {Perceptor::ACCELEROMETER, 150}, {Perceptor::VISION, 50},
                                          {Perceptor::FORCE_RESISTANCE, 278}, {Perceptor::HINGE_JOINT, 3300}}));
}

// A message cut anywhere either perceives what survived or, when the cut
// leaves a half-written number in a strict field, reports the bad number.
// Cut just after a complete expression, everything before the cut is read.
TEST(PerceptorFactoryTest, EveryPrefixOfRecordedMessageIsSafe) {
    const std::string message = Script::recordedMessages().at(32);
    PerceptorFactory factory;
    // depth counts the open parentheses in the prefix. Zero means the cut falls between whole
    // expressions; a prefix ending in "(time (now" has depth 2.
    int depth = 0;
    for (std::size_t length = 0; length <= message.size(); ++length) {
        if (length > 0) {
            depth += message[length - 1] == '(' ? 1 : (message[length - 1] == ')' ? -1 : 0);
        }
        const bool atBoundary = depth == 0;
        ParsedExpression parsed(message.substr(0, length));
        try {
            factory.update(parsed.tree());
            const std::size_t expressions = parsed.tree().getNumberOfChildren();
            if (atBoundary) {
                EXPECT_EQ(factory.getPerceptors().size(), expressions) << length;
            } else {
                // Inside an expression, the cut one may be skipped, so there can be fewer
                // perceptors than expressions but never more.
                EXPECT_LE(factory.getPerceptors().size(), expressions) << length;
            }
        } catch (const boost::bad_lexical_cast &) {
            // A throw is allowed only when the cut splits an expression, leaving a half-written
            // token in a strict field.
            EXPECT_FALSE(atBoundary) << length;
        }
    }
}

} // namespace
} // namespace perception
