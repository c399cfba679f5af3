#include "SetPlayFigures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "representations/PlayMode.h"

namespace {

using motion_lab::SetPlayFigures;
using motion_lab::SetPlaySample;
using representations::PlayMode;
using tesmera_lib::math::Vector2;

// Cycles of 0.02 s from t = 10 s; vision with the exact positions every
// third. `modeAt(t)` is the server's mode, `ballAt(t)` and `robotAt(t)`
// where ball and robot are.
template <typename Mode, typename Ball, typename Robot>
std::vector<SetPlaySample> cycles(double seconds, Mode modeAt, Ball ballAt, Robot robotAt) {
    std::vector<SetPlaySample> samples;
    for (int i = 0; i * 0.02 <= seconds; ++i) {
        SetPlaySample sample;
        sample.time = 10.0 + i * 0.02;
        sample.playMode = modeAt(sample.time);
        if (i % 3 == 0) {
            sample.ball = ballAt(sample.time);
            sample.robot = robotAt(sample.time);
        }
        samples.push_back(sample);
    }
    return samples;
}

// The trainer sets a kick-in at 10 s; the server shows it from 10.04 s.
int kickInUntil(double t, double end, int next) {
    return t < 10.04 ? PlayMode::PLAY_ON : t < end ? PlayMode::KICK_IN_LEFT : next;
}

Vector2<double> standsAt(double) {
    return {1.0, 8.0};
}

TEST(SetPlayFiguresTest, AKickThatEndsTheModeIsTakenWhenTheModeEnds) {
    // Kicked at 14.5 s: the ball rolls off at 1.5 m/s.
    const auto samples = cycles(
        6.0, [](double t) { return kickInUntil(t, 14.5, PlayMode::PLAY_ON); },
        [](double t) { return Vector2<double>(3.0 + (t < 14.5 ? 0.0 : 1.5 * (t - 14.5)), 10.0); }, standsAt);
    const auto taken = SetPlayFigures::judge(samples, PlayMode::KICK_IN_LEFT, 10.0);
    ASSERT_TRUE(taken.endedAfter);
    EXPECT_NEAR(*taken.endedAfter, 4.5, 0.021);
    EXPECT_TRUE(taken.legal);
    EXPECT_TRUE(taken.rolledOn);
    EXPECT_EQ(taken.nextMode, PlayMode::PLAY_ON);
}

TEST(SetPlayFiguresTest, ATouchThatLeavesTheBallLyingStillTakesThePlayToo) {
    // The robot falls onto the ball at 14.7 s: the mode ends, the ball stays.
    const auto samples = cycles(
        6.0, [](double t) { return kickInUntil(t, 14.7, PlayMode::PLAY_ON); },
        [](double) { return Vector2<double>(3.0, 10.0); }, standsAt);
    const auto taken = SetPlayFigures::judge(samples, PlayMode::KICK_IN_LEFT, 10.0);
    ASSERT_TRUE(taken.endedAfter);
    EXPECT_NEAR(*taken.endedAfter, 4.7, 0.021);
    EXPECT_TRUE(taken.legal);
    EXPECT_FALSE(taken.rolledOn);
}

TEST(SetPlayFiguresTest, TheServersDropBallIsNoKickThoughItMovesTheBall) {
    // Not taken in 15 s: the server puts the ball down 0.4 m inside the field
    // and it lies still.
    const auto samples = cycles(
        17.0, [](double t) { return kickInUntil(t, 25.04, PlayMode::PLAY_ON); },
        [](double t) { return Vector2<double>(3.0, t < 25.04 ? 10.0 : 9.6); }, standsAt);
    const auto taken = SetPlayFigures::judge(samples, PlayMode::KICK_IN_LEFT, 10.0);
    ASSERT_TRUE(taken.endedAfter);
    EXPECT_NEAR(*taken.endedAfter, 15.04, 0.021);
    EXPECT_FALSE(taken.legal);
    EXPECT_FALSE(taken.rolledOn) << "put down still";
}

struct UnendedCase {
    const char *what;
    std::vector<SetPlaySample> samples;
};

TEST(SetPlayFiguresTest, AModeThatNeverShowedOrLastsToTheEndWasNotTaken) {
    const auto still = [](double) { return Vector2<double>(3.0, 10.0); };
    const UnendedCase cases[] = {
        {"the server never showed the mode", cycles(
                                                 2.0, [](double) { return PlayMode::PLAY_ON; }, still, standsAt)},
        {"still on at the last sample",
         cycles(
             2.0, [](double t) { return kickInUntil(t, 99.0, PlayMode::PLAY_ON); }, still, standsAt)},
        {"the mode before it ends as the trainer sets it",
         cycles(
             2.0, [](double t) { return t < 10.04 ? PlayMode::GOAL_LEFT : PlayMode::PLAY_ON; }, still, standsAt)},
    };
    for (const auto &c : cases) {
        const auto taken = SetPlayFigures::judge(c.samples, PlayMode::KICK_IN_LEFT, 10.0);
        EXPECT_FALSE(taken.endedAfter) << c.what;
        EXPECT_FALSE(taken.legal) << c.what;
    }
}

TEST(SetPlayFiguresTest, TheOpponentsModeCountsTheNearestApproachAndTheServersCarries) {
    // The robot walks at the ball from 2.5 m at 0.5 m/s; each time it comes
    // to 1.9 m the server carries it back to 2.2 m, twice, then the mode ends
    // and it walks on to 1.1 m.
    const auto robotAt = [](double t) {
        const double distance = t < 11.2 ? 2.5 - 0.5 * (t - 10.0)
                                : t < 11.8 ? 2.2 - 0.5 * (t - 11.2)
                                           : 2.2 - 0.5 * (t - 11.8);
        return Vector2<double>(3.0 - distance, 10.0);
    };
    const auto samples = cycles(
        4.0, [](double t) { return t < 12.2 ? PlayMode::KICK_IN_RIGHT : PlayMode::PLAY_ON; },
        [](double) { return Vector2<double>(3.0, 10.0); }, robotAt);
    const auto nearest = SetPlayFigures::minDistance(samples, PlayMode::KICK_IN_RIGHT);
    ASSERT_TRUE(nearest);
    EXPECT_NEAR(*nearest, 1.9, 0.05) << "in the mode only, not the walk after it";
    EXPECT_EQ(SetPlayFigures::timesCarried(samples, PlayMode::KICK_IN_RIGHT), 2);
    EXPECT_FALSE(SetPlayFigures::minDistance(samples, PlayMode::CORNER_KICK_RIGHT)) << "never in that mode";
}

} // namespace
