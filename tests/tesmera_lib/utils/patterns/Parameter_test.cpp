/*
 * Checks the two node kinds of a parameter tree keyed by strings over a property tree. A branch
 * maps keys to shared child nodes in byte order and has no content. A leaf holds content and a
 * source path but no children. The leaf is driven through a base reference, so what it answers
 * there is what any caller of the base sees.
 */
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "tesmera_lib/utils/patterns/LeafParameter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/function/function_base.hpp>
#include <boost/property_tree/ptree.hpp>

using Content = boost::property_tree::ptree;
using Node = tesmera_lib::utils::patterns::Parameter<Content, std::string>;
using Branch = tesmera_lib::utils::patterns::BranchParameter<Content, std::string>;
using Leaf = tesmera_lib::utils::patterns::LeafParameter<Content, std::string>;

TEST(BranchParameterTest, EmptyBranchHasNoChildrenAndRejectsLookups) {
    Branch branch;
    EXPECT_FALSE(branch.hasChild());
    EXPECT_TRUE(branch.getChildren().empty());
    try {
        branch.getChild("control");
        FAIL() << "a missing key must throw";
    } catch (const std::out_of_range &error) {
        // The text must match exactly, so this check depends on the message the standard library
        // gives for map::at.
        EXPECT_STREQ("map::at", error.what());
    }
    // A branch has no content, and asking for it throws boost::bad_function_call.
    EXPECT_THROW(branch.getContent(), boost::bad_function_call);
}

TEST(BranchParameterTest, AddingTheSameKeyTwiceKeepsTheFirstNode) {
    Branch branch;
    auto first = std::make_shared<Leaf>("first.json");
    auto second = std::make_shared<Leaf>("second.json");
    branch.addChild("walk", first);
    // A second add under a key already present is ignored.
    branch.addChild("walk", second);

    EXPECT_TRUE(branch.hasChild());
    ASSERT_EQ(1u, branch.getChildren().size());
    // Comparing addresses shows the branch hands back the very object first added, not a copy or
    // the later one.
    EXPECT_EQ(first.get(), &branch.getChild("walk"));
}

TEST(BranchParameterTest, ChildrenAreOrderedByteWise) {
    Branch branch;
    for (const char *key : {"walk", "kick", "keyframe", "Zeta"}) {
        branch.addChild(key, std::make_shared<Leaf>());
    }
    std::string order;
    for (const auto &child : branch.getChildren()) {
        order += child.first + " ";
    }
    // Byte order puts the capital Z before any lowercase letter, and keyframe before kick because
    // e comes before i.
    EXPECT_EQ("Zeta keyframe kick walk ", order);
}

TEST(LeafParameterTest, LeafHoldsContentButNoChildren) {
    Leaf leaf;
    Node &node = leaf;
    EXPECT_FALSE(node.hasChild());
    EXPECT_TRUE(node.getContent().empty());
    EXPECT_EQ("", node.getSource());
    EXPECT_THROW(node.getChild("x"), boost::bad_function_call);
    EXPECT_THROW(node.getChildren(), boost::bad_function_call);

    // getContent gives a reference, so a put through the base is seen through the leaf.
    node.getContent().put("period", "0.2");
    EXPECT_EQ("0.2", leaf.getContent().get<std::string>("period"));
    leaf.setSource("walk/normal-parameters.json");
    EXPECT_EQ("walk/normal-parameters.json", node.getSource());
}
