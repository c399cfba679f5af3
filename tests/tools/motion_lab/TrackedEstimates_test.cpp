/*
 * Checks that ballEstimate and playerEstimates copy the field-frame position and velocity of the
 * ball and other players, together with relevance, last-seen time and id, and that playerEstimates
 * skips null entries while keeping the rest in order.
 */
#include "TrackedEstimates.h"

#include <gtest/gtest.h>

#include <vector>

#include "representations/Ball.h"
#include "representations/OtherPlayer.h"

namespace {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// The records hold every position twice, in the field frame and the
// robot's; the lab compares the field one with the ground truth.
TEST(TrackedEstimatesTest, TakesTheFieldFramePositionsOfBallAndPlayers) {
    representations::Ball ball;
    ball.setPosition(Pose2D(0.0, 2.0, -1.0));
    // The local values differ from the field ones, so taking the local frame by mistake would fail
    // the checks below.
    ball.setLocalPosition(Pose2D(0.0, 5.0, 5.0));
    ball.setVelocity(Pose2D(0.0, 0.5, 1.5));
    ball.setLocalVelocity(Pose2D(0.0, -7.0, 7.0));
    ball.setRelevant(false);
    ball.setLastSeenTime(41.3);
    const auto estimate = motion_lab::ballEstimate(ball);
    EXPECT_EQ(estimate.position, Vector2<double>(2.0, -1.0));
    EXPECT_EQ(estimate.velocity, Vector2<double>(0.5, 1.5));
    EXPECT_FALSE(estimate.relevant);
    EXPECT_DOUBLE_EQ(estimate.lastSeenTime, 41.3);

    representations::OtherPlayer first(Pose2D(0.0, -4.0, 3.0), Pose2D());
    first.setId(7);
    first.setLocalPosition(Pose2D(0.0, 9.0, 9.0));
    representations::OtherPlayer second(Pose2D(0.0, 1.0, 1.0), Pose2D());
    second.setId(2);
    // The null pointer is dropped, leaving two estimates in the order given.
    const auto players = motion_lab::playerEstimates({&first, nullptr, &second});
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].id, 7);
    EXPECT_EQ(players[0].position, Vector2<double>(-4.0, 3.0));
    EXPECT_EQ(players[1].id, 2);
}

} // namespace
