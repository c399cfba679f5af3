/*
 * Checks that EffectorFactory writes its effectors in the order they were added and always ends
 * with "(syn)". It also checks that toString leaves the factory unchanged and that clear empties
 * it while keeping it usable.
 */
#include "action/EffectorFactory.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using action::EffectorFactory;
using representations::NaoJoints;

namespace {

// Each joint gets its own index as its value, so the text shows which slot maps to which effector
// name.
NaoJoints indexJoints() {
    std::vector<double> values;
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        values.push_back(i);
    }
    return NaoJoints(values);
}

// The text that indexJoints should produce: he, then lae, lle, rae and rle, with values 0 to 21.
const char *const INDEX_JOINTS_TEXT = "(he1 0)(he2 1)(lae1 2)(lae2 3)(lae3 4)(lae4 5)"
                                      "(lle1 6)(lle2 7)(lle3 8)(lle4 9)(lle5 10)(lle6 11)"
                                      "(rae1 12)(rae2 13)(rae3 14)(rae4 15)"
                                      "(rle1 16)(rle2 17)(rle3 18)(rle4 19)(rle5 20)(rle6 21)";

} // namespace

TEST(EffectorFactoryTest, EmptyFactoryOnlySynchronizes) {
    EffectorFactory factory;
    // Even with nothing added, toString still writes the closing synchronisation.
    EXPECT_EQ("(syn)", factory.toString());
}

// Each value lands on its own joint's effector name, in index order.
TEST(EffectorFactoryTest, JointsInIndexOrderWithTheirEffectorNames) {
    EffectorFactory factory;
    factory.addJointsEffectors(indexJoints());
    EXPECT_EQ(std::string(INDEX_JOINTS_TEXT) + "(syn)", factory.toString());
}

TEST(EffectorFactoryTest, KeepsInsertionOrderAndToStringIsStable) {
    EffectorFactory factory;
    factory.addInitEffector(3, "A");
    factory.addSayEffector("x");
    factory.addCreateEffector("s.rsg", 1);
    factory.addBeamEffector(tesmera_lib::math::Pose2D(0.0, 1.0, 2.0));
    // Commands appear in the order they were added, with no fixed order by kind, and Pose2D(0, 1,
    // 2) is written as "beam 1 2 0".
    const std::string expected = "(init (unum 3)(teamname A))(say x)(scene s.rsg 1)(beam 1 2 0)(syn)";
    EXPECT_EQ(expected, factory.toString());
    // A second call gives the same text, so toString consumes nothing.
    EXPECT_EQ(expected, factory.toString());
}

TEST(EffectorFactoryTest, ClearDropsEverything) {
    EffectorFactory factory;
    factory.addSayEffector("x");
    factory.addJointsEffectors(indexJoints());
    factory.clear();
    EXPECT_EQ("(syn)", factory.toString());
    factory.addSayEffector("y");
    // After clear, new effectors are collected again from an empty list.
    EXPECT_EQ("(say y)(syn)", factory.toString());
}
