/*
 * Checks a player tracker that takes, each cycle, a pose as its first argument and optionally a
 * seen player: fed the same player for 100 cycles it settles on that position with zero velocity.
 * Updates without a player only predict, and even a player moving at 3 m/s stays tracked for
 * MAX_UNSEEN_CYCLES such updates before it is reported lost.
 */
#include "modeling/state_estimation_player/PlayerTracker.h"

#include <gtest/gtest.h>

#include "modeling/SeenObjects.h"

namespace {

using modeling::state_estimation_player::PlayerTracker;
using modeling::testing::SeenObjects;
using tesmera_lib::math::Pose2D;

const Pose2D STILL;

TEST(PlayerTracker, FollowsTheMeanOfTheBodyPartsSeen) {
    SeenObjects seen;
    PlayerTracker tracker;
    // A fresh tracker has been fed nothing yet, so it reports the player lost.
    EXPECT_TRUE(tracker.hasLostPlayer());
    for (int k = 0; k < 100; ++k) {
        tracker.update(STILL, *seen.playerAt(3.0, -2.0));
    }
    EXPECT_FALSE(tracker.hasLostPlayer());
    EXPECT_NEAR(tracker.getPosition().translationX, 3.0, 0.01);
    EXPECT_NEAR(tracker.getPosition().translationY, -2.0, 0.01);
    EXPECT_NEAR(tracker.getVelocity().translationX, 0.0, 0.01);
}

// Players have no speed rule: however fast, a player is predicted for 100
// unseen cycles and lost on the 101st.
TEST(PlayerTracker, AFastPlayerIsPredictedForHundredUnseenCycles) {
    SeenObjects seen;
    PlayerTracker tracker;
    for (int k = 0; k < 100; ++k) {
        // 0.06 m per update against the expected -3 m/s means one update spans 0.02 s.
        tracker.update(STILL, *seen.playerAt(1.0 - 0.06 * k, 1.0)); // 3 m/s towards -x
    }
    EXPECT_NEAR(tracker.getVelocity().translationX, -3.0, 0.05);
    for (int unseen = 1; unseen <= PlayerTracker::MAX_UNSEEN_CYCLES; ++unseen) {
        // Without an observation only the prediction runs, and the unseen count grows by one.
        tracker.update(STILL);
        ASSERT_FALSE(tracker.hasLostPlayer()) << "unseen update " << unseen;
    }
    tracker.update(STILL);
    EXPECT_TRUE(tracker.hasLostPlayer());
}

} // namespace
