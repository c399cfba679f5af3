/*
 * Tests that an OtherPlayer counts as relevant only after setPosition gets a finite pose. Setting
 * velocity or local position does not mark it, and neither does the two-pose constructor, and a
 * non-finite position is dropped, leaving the previous one. Also checks that id 1 alone is the
 * goalie and that age is the time since last seen: 10.0 - 7.5 = 2.5.
 */
#include "representations/OtherPlayer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using representations::OtherPlayer;
using tesmera_lib::math::Pose2D;

TEST(OtherPlayer, OnlyAPositionMakesTheRecordRelevant) {
    OtherPlayer player;
    EXPECT_FALSE(player.isRelevant());
    player.setVelocity(Pose2D(0.0, 1.0, 0.0));
    player.setLocalPosition(Pose2D(0.0, 1.0, 0.0));
    EXPECT_FALSE(player.isRelevant());
    player.setPosition(Pose2D(0.0, NAN, 0.0));
    EXPECT_FALSE(player.isRelevant()) << "a position that is not finite is no news";
    EXPECT_DOUBLE_EQ(player.getPosition().translationX, 0.0);
    player.setPosition(Pose2D(0.0, 3.0, 1.0));
    EXPECT_TRUE(player.isRelevant());

    const OtherPlayer built(Pose2D(0.0, 3.0, 1.0), Pose2D(0.0, 0.5, 0.0));
    EXPECT_FALSE(built.isRelevant());
    EXPECT_DOUBLE_EQ(built.getPosition().translationX, 3.0);
    EXPECT_DOUBLE_EQ(built.getVelocity().translationX, 0.5);
}

TEST(OtherPlayer, NumberOneKeepsGoal) {
    OtherPlayer player;
    for (int id : {0, 1, 2, 11}) {
        player.setId(id);
        EXPECT_EQ(player.isGoalie(), id == 1) << id;
    }
    player.setLastSeenTime(7.5);
    EXPECT_DOUBLE_EQ(player.getAge(10.0), 2.5);
}

} // namespace
