#include "utils/parser/Parser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Script.h"

using test_server::Script;
using utils::parser::Parser;
using utils::parser::ParserTreeNode;
using namespace std::string_literals;

namespace {

// Compact form of a tree for comparisons: id"text"{children}, siblings joined
// by commas. The root itself is left out. Recursive; for shallow trees only.
std::string describeChildren(const ParserTreeNode &node);

std::string describe(const ParserTreeNode &node) {
    std::string out = std::to_string(node.getId()) + "\"" + node.getText() + "\"";
    if (node.getNumberOfChildren() > 0) {
        out += "{" + describeChildren(node) + "}";
    }
    return out;
}

std::string describeChildren(const ParserTreeNode &node) {
    std::string out;
    for (const auto &child : node.getChildren()) {
        if (!out.empty()) {
            out += ",";
        }
        out += describe(*child);
    }
    return out;
}

std::string parseAndDescribe(const std::string &message) {
    Parser parser;
    return describeChildren(*parser.parseMessage(message));
}

struct TreeCase {
    std::string message;
    std::string expected;
};

class ParserTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ParserTreeTest, BuildsExpectedTree) {
    EXPECT_EQ(parseAndDescribe(GetParam().message), GetParam().expected) << "message: " << GetParam().message;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ParserTreeTest,
    ::testing::Values(
        TreeCase{"", ""},
        TreeCase{"(time (now 12.34))", "0\"time\"{2\"now 12.34\"}"},
        TreeCase{"(a)(b)", "0\"a\",0\"b\""},
        // Whatever stands between or after top-level expressions is skipped.
        TreeCase{"  (a) \n (b) ", "0\"a\",0\"b\""},
        TreeCase{"junk (a) tail", "0\"a\""},
        TreeCase{"no parentheses", ""},
        TreeCase{")))", ""},
        TreeCase{"(HJ (n hj1) (ax -1.23))", "0\"HJ\"{2\"n hj1\",2\"ax -1.23\"}"},
        // Only the one blank right before "(" is dropped.
        TreeCase{"(x  (y))", "0\"x \"{2\"y\"}"},
        TreeCase{"(a (b) )", "0\"a \"{2\"b\"}"},
        TreeCase{"( (a))", "0\"\"{2\"a\"}"},
        TreeCase{"(a\t(b))", "0\"a\t\"{2\"b\"}"},
        // Text around nested expressions is joined into one text.
        TreeCase{"(a (b) c (d) e)", "0\"a c e\"{2\"b\",2\"d\"}"},
        TreeCase{"(a\0b)"s, "0\"a\0b\""s},
        TreeCase{"()", "0\"\""},
        TreeCase{"(", "0\"\""},
        // Ids are the depth at creation; top-level expressions keep 0.
        TreeCase{"(a (b (c (d))) (e))", "0\"a\"{2\"b\"{3\"c\"{4\"d\"}},2\"e\"}"},
        // A missing ")" is closed by the end of the text.
        TreeCase{"(a (b (c", "0\"a\"{2\"b\"{3\"c\"}}"},
        TreeCase{"(a (b) c", "0\"a c\"{2\"b\"}"},
        // A surplus ")" ends the enclosing expression; the rest is read as
        // further top-level expressions, with ids counted afresh.
        TreeCase{"(See (B (pol 1))) (F1L (pol 2)))", "0\"See\"{2\"B\"{3\"pol 1\"}},0\"F1L\"{2\"pol 2\"}"},
        TreeCase{"(a)) x) (b (c))", "0\"a\",0\"b\"{2\"c\"}"}));

// The recursive algorithm the parser must agree with, written out literally
// (with no node for a tail that holds no "(").
class ReferenceParser {
public:
    std::unique_ptr<ParserTreeNode> parse(const std::string &message) {
        depth = 0;
        auto root = std::make_unique<ParserTreeNode>(0);
        std::size_t position = 0;
        while (position < message.size() && message.find('(', position) != std::string::npos) {
            ParserTreeNode &node = root->addChild(0);
            ++depth;
            position = parse(node, message, position);
        }
        return root;
    }

private:
    std::size_t parse(ParserTreeNode &node, const std::string &message, std::size_t position) {
        position = message.find('(', position) + 1;
        while (true) {
            if (position >= message.size()) {
                --depth;
                return position + 1;
            }
            const char c = message[position];
            if (c == ')') {
                --depth;
                return position + 1;
            }
            if (c == '(') {
                std::string &text = node.getText();
                if (!text.empty() && text.back() == ' ') {
                    text.pop_back();
                }
                ++depth;
                ParserTreeNode &child = node.addChild(depth);
                position = parse(child, message, position);
            } else {
                node.getText() += c;
                ++position;
            }
        }
    }

    int depth = 0;
};

TEST(ParserTest, AgreesWithRecursiveAlgorithmOnRandomInput) {
    std::mt19937 generator(12345);
    const std::string alphabet = "((()))  ab\n";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    Parser parser;
    ReferenceParser reference;
    for (int trial = 0; trial < 5000; ++trial) {
        std::string message;
        for (int n = length(generator); n > 0; --n) {
            message += alphabet[pick(generator)];
        }
        ASSERT_EQ(describeChildren(*parser.parseMessage(message)), describeChildren(*reference.parse(message)))
            << "message: " << message;
    }
}

TEST(ParserTest, ReusedParserStartsEachMessageAfresh) {
    Parser parser;
    parser.parseMessage("(a (b (c (d");
    EXPECT_EQ(describeChildren(*parser.parseMessage("(x (y))")), "0\"x\"{2\"y\"}");
}

TEST(ParserTest, SingleExpressionReturnsPositionPastIt) {
    Parser parser;
    struct Case {
        std::string message;
        int start;
        int expected;
    };
    const std::vector<Case> cases = {
        {"(a (b)) (c)", 0, 7},
        {"(a (b)) (c)", 7, 11},
        {"  (a)", -3, 5},
        // Closed implicitly: one past the end per expression still open.
        {"(a (b", 0, 7},
        {"abc", 0, 4},
        {"(a)", 10, 4},
    };
    for (const Case &c : cases) {
        ParserTreeNode node;
        EXPECT_EQ(parser.parseMessage(node, c.message, c.start), c.expected) << c.message << " from " << c.start;
    }
    ParserTreeNode node;
    parser.parseMessage(node, "x (a (b (c)))", 1);
    EXPECT_EQ(describe(node), "0\"a\"{2\"b\"{3\"c\"}}");
}

// A million levels: recursion in parsing, rendering or destruction would
// overflow the call stack long before the bottom.
TEST(ParserTest, MillionFoldNestingNeedsNoDeepRecursion) {
    const std::size_t levels = 1000000;
    const std::string message = std::string(levels, '(') + "x" + std::string(levels, ')') + "(z)";
    Parser parser;
    std::unique_ptr<ParserTreeNode> root = parser.parseMessage(message);
    ASSERT_EQ(root->getNumberOfChildren(), 2u);
    EXPECT_EQ(root->getChild(1)->getText(), "z");

    const ParserTreeNode *node = root->getChild(0);
    std::size_t depth = 1;
    while (node->getNumberOfChildren() > 0) {
        ASSERT_EQ(node->getNumberOfChildren(), 1u);
        ASSERT_TRUE(node->getText().empty());
        node = node->getChild(0);
        ++depth;
        ASSERT_EQ(node->getId(), static_cast<int>(depth));
    }
    EXPECT_EQ(depth, levels);
    EXPECT_EQ(node->getText(), "x");

    // The root has empty text, so its rendering is the message itself.
    EXPECT_EQ(root->toString(), message);
    root.reset();

    // Never closed: the end of the text closes every level.
    root = parser.parseMessage(std::string(levels, '('));
    ASSERT_EQ(root->getNumberOfChildren(), 1u);
}

TEST(ParserTest, ParsesRecordedServerMessage) {
    const std::vector<std::string> messages = Script::recordedMessages();
    ASSERT_EQ(messages.size(), 150u);
    // Cycle with hearing and vision, including seen players.
    const std::string &message = messages[32];
    Parser parser;
    std::unique_ptr<ParserTreeNode> root = parser.parseMessage(message);
    ASSERT_EQ(root->getNumberOfChildren(), 30u);
    EXPECT_EQ(root->getChild(0)->getText(), "time");
    EXPECT_EQ(root->getChild(0)->getChild(0)->getText(), "now 0.88");
    EXPECT_EQ(root->getChild(2)->getText(), "hear Opp 0.00 7.82 OppMsg");
    EXPECT_EQ(root->getChild(2)->getNumberOfChildren(), 0u);
    EXPECT_EQ(root->getChild(29)->getText(), "HJ");
    EXPECT_EQ(root->getChild(29)->getChild(0)->getText(), "n llj6");

    const ParserTreeNode &see = *root->getChild(7);
    EXPECT_EQ(see.getText(), "See");
    ASSERT_EQ(see.getNumberOfChildren(), 25u);
    const ParserTreeNode &player = *see.getChild(5);
    EXPECT_EQ(player.getText(), "P");
    EXPECT_EQ(player.getId(), 2);
    ASSERT_EQ(player.getNumberOfChildren(), 4u);
    EXPECT_EQ(player.getChild(0)->getText(), "team Tesmera");
    EXPECT_EQ(player.getChild(0)->getId(), 3);
    EXPECT_EQ(player.getChild(2)->getText(), "rlowerarm");
    EXPECT_EQ(player.getChild(2)->getChild(0)->getText(), "pol 0.18 -34.10 -23.18");
    EXPECT_EQ(player.getChild(2)->getChild(0)->getId(), 4);
}

TEST(ParserTest, RecordedMessagesRenderBackUnchanged) {
    Parser parser;
    for (const std::string &message : Script::recordedMessages()) {
        ASSERT_EQ(parser.parseMessage(message)->toString(), message);
    }
}

} // namespace
