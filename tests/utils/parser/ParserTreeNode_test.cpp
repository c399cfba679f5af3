#include "utils/parser/ParserTreeNode.h"

#include <gtest/gtest.h>

#include "utils/parser/Parser.h"

using utils::parser::Parser;
using utils::parser::ParserTreeNode;

namespace {

TEST(ParserTreeNodeTest, ToStringSeparatesChildrenOnlyAfterText) {
    Parser parser;
    std::unique_ptr<ParserTreeNode> root = parser.parseMessage("(a (b) (c (d)))( (e))");
    // The root and the second expression have empty text: children back to back.
    EXPECT_EQ(root->toString(), "(a (b) (c (d)))((e))");
    EXPECT_EQ(root->getChild(0)->toString(), "a (b) (c (d))");
}

TEST(ParserTreeNodeTest, ToMonitorStringIndentsByParentId) {
    Parser parser;
    std::unique_ptr<ParserTreeNode> root = parser.parseMessage("(a (b (c)) (d))");
    // Indent of a child is three blanks times (parent id + 1): parents with
    // ids 0, 0, 2 give 1, 1 and 3 steps.
    EXPECT_EQ(root->toMonitorString(), "\n   (a\n   (b\n         (c))\n   (d))");
}

TEST(ParserTreeNodeTest, ChildAccessOutOfRangeGivesNull) {
    ParserTreeNode node;
    node.addChild(2).setText("x");
    ASSERT_NE(node.getChild(0), nullptr);
    EXPECT_EQ(node.getChild(0)->getId(), 2);
    EXPECT_EQ(node.getChild(1), nullptr);
}

TEST(ParserTreeNodeTest, DeepHandBuiltTreeIsDestroyedWithoutRecursion) {
    auto root = std::make_unique<ParserTreeNode>();
    ParserTreeNode *node = root.get();
    for (int level = 0; level < 1000000; ++level) {
        node = &node->addChild(level + 1);
        node->addChild(level + 1); // a leaf sibling below each level, too
    }
    root.reset();
    SUCCEED();
}

} // namespace
