/*
 * Checks how ground truth is read from a whole server message. The head position comes from mypos,
 * the heading in degrees from myorien and the ball from ballpos. All three are taken only from
 * inside the See expression. A mypos item without exactly three numbers leaves the position empty.
 * A heading with no position does not count as a pose.
 */
#include "GroundTruth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using motion_lab::readGroundTruth;

// A vision message as the server sends it with ground truth on: the items
// stand among the seen objects.
const std::string WITH_TRUTH =
    "(time (now 5064.42))(GS (sl 0) (sr 0) (t 12.30) (pm PlayOn))(ACC (n torso) (a 0.00 -0.00 9.81))"
    "(HJ (n hj1) (ax 0.00))(See (G2R (pol 17.55 -3.33 4.31)) (mypos -3.54 0.01 0.16) "
    "(B (pol 3.02 -10.46 -8.13)) (myorien -179.96) (ballpos -0.01 0.02 0.04) "
    "(P (team Tesmera) (id 1) (rlowerarm (pol 0.18 -33.82 -22.97))))(HJ (n hj2) (ax -0.00))";

TEST(GroundTruthTest, ReadsPositionHeadingAndBallFromVision) {
    const auto truth = readGroundTruth(WITH_TRUTH);
    ASSERT_TRUE(truth.hasPose());
    EXPECT_DOUBLE_EQ(truth.head->x, -3.54);
    EXPECT_DOUBLE_EQ(truth.head->y, 0.01);
    EXPECT_DOUBLE_EQ(truth.head->z, 0.16);
    // The heading stays in degrees as sent, with no conversion.
    EXPECT_DOUBLE_EQ(*truth.headingDegrees, -179.96);
    ASSERT_TRUE(truth.ball.has_value());
    EXPECT_DOUBLE_EQ(truth.ball->x, -0.01);
    EXPECT_DOUBLE_EQ(truth.ball->z, 0.04);
}

TEST(GroundTruthTest, NothingWithoutVisionOrOutsideIt) {
    // There is no See expression, so there is no pose.
    EXPECT_FALSE(readGroundTruth("(time (now 1.00))(HJ (n hj1) (ax 0.00))").hasPose());
    // The same items outside the vision expression are not the server's.
    const auto outside = readGroundTruth("(time (now 1.00))(mypos 1 2 3)(myorien 4)(See (B (pol 1 2 3)))");
    // B inside See is a polar sighting, not ballpos, so the ball stays empty as well.
    EXPECT_FALSE(outside.head || outside.headingDegrees || outside.ball);
}

// One garbled mypos item, written inside a See, with a name for the test output.
struct BrokenItem {
    const char *name;
    std::string see;
};

// This lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const BrokenItem &c, std::ostream *out) {
    *out << c.name;
}

class GroundTruthBrokenItemTest : public ::testing::TestWithParam<BrokenItem> {};

// A message cut short or garbled must not yield a made-up position.
TEST_P(GroundTruthBrokenItemTest, LeavesThePoseEmpty) {
    // A valid myorien follows each item, so an empty pose can come only from the broken mypos.
    const auto truth = readGroundTruth("(See " + GetParam().see + " (myorien 90.00))");
    EXPECT_FALSE(truth.hasPose());
    EXPECT_FALSE(truth.head.has_value());
}

// Too few numbers, too many numbers, a word among the numbers, no value at all, and an unclosed
// item.
INSTANTIATE_TEST_SUITE_P(Items, GroundTruthBrokenItemTest,
                         ::testing::Values(BrokenItem{"two numbers", "(mypos 1.00 2.00)"},
                                           BrokenItem{"four numbers", "(mypos 1.00 2.00 3.00 4.00)"},
                                           BrokenItem{"not a number", "(mypos 1.00 x 3.00)"},
                                           BrokenItem{"no value", "(mypos)"},
                                           BrokenItem{"cut off", "(mypos 1.00 2.0"}));

TEST(GroundTruthTest, HeadingAloneIsNoPose) {
    const auto truth = readGroundTruth("(See (myorien 12.5))");
    EXPECT_DOUBLE_EQ(*truth.headingDegrees, 12.5);
    // The heading is read, but without the head position there is still no pose.
    EXPECT_FALSE(truth.hasPose());
}

} // namespace
