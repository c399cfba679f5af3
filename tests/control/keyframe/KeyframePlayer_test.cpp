// The property tree's JSON reader still includes the old bind header.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS

#include "control/keyframe/KeyframePlayer.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/keyframe/KeyframeTestFiles.h"

using control::keyframe::KeyframePlayer;
using representations::NaoJoints;
using namespace keyframe_test;

namespace {

NaoJoints uniform(double angle) {
    // Every hinge joint at one angle, passed as a vector in joint index order.
    return NaoJoints(std::vector<double>(NaoJoints::NUM_HINGE_JOINTS, angle));
}

void expectJointsNear(const NaoJoints& expected, const NaoJoints& actual) {
    for (int k = 0; k < NaoJoints::NUM_HINGE_JOINTS; ++k) {
        auto joint = static_cast<NaoJoints::HINGE_JOINTS>(k);
        EXPECT_NEAR(expected.getValue(joint), actual.getValue(joint), 1e-12) << NaoJoints::getLabel(joint);
    }
}

class KeyframePlayerTest : public ::testing::Test {
protected:
    // The tests' pages come from the branch set in SetUp; only the last test reads this folder.
    KeyframePlayer player{"../configuration/core/control/keyframe"};

    void SetUp() override {
        // Approach blends 1 s from the measured posture to 0.5, then 1 s to 1.0. Stand reaches 0.2
        // at once, then 0.6 after 1 s. mirroredStand plays stand mirrored.
        auto branch = keyframeBranch(
            {{"kf/approach.json",
              simplePage("approach", "linear", {uniformStep(0.5, 1.0), uniformStep(1.0, 1.0)})},
             {"kf/stand.json", simplePage("stand", "linear", {uniformStep(0.2, 0.0), uniformStep(0.6, 1.0)})},
             {"kf/mirroredStand.json", complexPage("mirroredStand", {entry("stand", true)})}});
        player.setParameter(*branch);
    }
};

} // namespace

TEST_F(KeyframePlayerTest, SettingTheCurrentPageAgainStartsItOver) {
    player.setPage("approach");
    // Times 0 and 1 finish the approach; 1.5 is halfway through the step phase.
    for (double time : {0.0, 1.0, 1.5}) {
        player.getDesiredJoints(uniform(0.0), time, false);
    }
    ASSERT_TRUE(player.getCurrentPage()->isInSteps());
    player.setPage("approach");
    EXPECT_FALSE(player.getCurrentPage()->isInSteps());
    // Back in the approach, timed from this call on.
    expectJointsNear(uniform(0.1), player.getDesiredJoints(uniform(0.1), 7.0, false));
    // Halfway through the 1 s approach from 0.1 to 0.5 is 0.3.
    expectJointsNear(uniform(0.3), player.getDesiredJoints(uniform(0.1), 7.5, false));
}

TEST_F(KeyframePlayerTest, LeavingAPageResetsIt) {
    player.setPage("stand");
    for (double time : {0.0, 1.0}) {
        player.getDesiredJoints(uniform(0.0), time, false);
    }
    // At 0 stand reaches 0.2 at once, and at 1 it reaches 0.6 and ends.
    EXPECT_TRUE(player.hasPageEnded("stand"));
    player.setPage("approach");
    EXPECT_EQ(player.getPageManager().getPage("approach"), player.getCurrentPage());
    // Switching away from stand reset it, so it no longer reports ended.
    EXPECT_FALSE(player.hasPageEnded("stand"));
    EXPECT_FALSE(player.hasPageEnded("approach"));
}

TEST_F(KeyframePlayerTest, PlaysAComplexEntryMirrored) {
    player.setPage("mirroredStand");
    expectJointsNear(NaoJoints(), player.getDesiredJoints(uniform(0.0), 0.0, false));
    expectJointsNear(NaoJoints::getSimetricPositions(uniform(0.2)), player.getDesiredJoints(uniform(0.0), 0.5, false));
    // Stand started at 0.5, so at 1.0 it is halfway from 0.2 to 0.6, which is 0.4, mirrored by the
    // entry.
    expectJointsNear(NaoJoints::getSimetricPositions(uniform(0.4)), player.getDesiredJoints(uniform(0.0), 1.0, false));
    // Asked inverted as well, the two mirrors cancel.
    player.setPage("mirroredStand");
    player.getDesiredJoints(uniform(0.0), 2.0, true);
    expectJointsNear(uniform(0.2), player.getDesiredJoints(uniform(0.0), 2.5, true));
}

TEST_F(KeyframePlayerTest, UnknownNamesAndAMissingPageThrow) {
    // Before any setPage there is no current page, so playing throws std::logic_error.
    EXPECT_EQ(nullptr, player.getCurrentPage());
    EXPECT_THROW(player.getDesiredJoints(NaoJoints(), 0.0, false), std::logic_error);
    EXPECT_THROW(player.setPage("nothing"), std::out_of_range);
    EXPECT_THROW(player.hasPageEnded("nothing"), std::out_of_range);
}

TEST_F(KeyframePlayerTest, UpdateReplacesTheFolder) {
    EXPECT_EQ("../configuration/core/control/keyframe", player.getKeyframeFolder());
    player.update();
    // update with no argument keeps the folder; only a passed folder replaces it.
    EXPECT_EQ("../configuration/core/control/keyframe", player.getKeyframeFolder());
    player.update("elsewhere");
    EXPECT_EQ("elsewhere", player.getKeyframeFolder());
}
