#include "KickJudgement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using motion_lab::BallPoint;
using motion_lab::KickJudgement;
using tesmera_lib::math::Vector2;

const Vector2<double> GOAL(15.0, 0.0);

// A ball that lies on `spot` until `kickAt`, then rolls to `rest` at 2 m/s
// and lies there; one point per vision cycle (0.06 s) for `seconds`.
std::vector<BallPoint> kicked(Vector2<double> spot, Vector2<double> rest, double kickAt, double seconds) {
    std::vector<BallPoint> track;
    const Vector2<double> travel = rest - spot;
    const double rollSeconds = travel.abs() / 2.0;
    for (double t = 0.0; t <= seconds; t += 0.06) {
        const double share = t < kickAt ? 0.0 : std::min(1.0, (t - kickAt) / rollSeconds);
        track.push_back({t, spot + travel * share});
    }
    return track;
}

TEST(KickJudgementTest, TheBallMovesWhenItFirstLiesFiveCentimetresFromItsSpot) {
    const auto track = kicked({0.0, 0.0}, {4.0, 0.0}, 1.0, 5.0);
    const auto moved = KickJudgement::firstMoved(track, {0.0, 0.0}, 0.0);
    ASSERT_TRUE(moved);
    // At 2 m/s the cycle at 1.02 s shows 4 cm, the one at 1.08 s 16 cm.
    EXPECT_NEAR(*moved, 1.08, 1e-6);
    EXPECT_FALSE(KickJudgement::firstMoved(track, {4.0, 0.0}, 3.0)) << "it lies on its rest spot from then on";
    EXPECT_FALSE(KickJudgement::firstMoved(kicked({0.0, 0.0}, {0.03, 0.0}, 1.0, 3.0), {0.0, 0.0}, 0.0))
        << "a nudge of 3 cm is not a kick";
}

TEST(KickJudgementTest, TheBallRestsOnceItLaidStillForHalfASecond) {
    const auto track = kicked({0.0, 0.0}, {4.0, 0.0}, 0.0, 5.0); // rolls for 2 s
    std::vector<BallPoint> upTo;
    std::optional<double> restedAt;
    for (const BallPoint &point : track) {
        upTo.push_back(point);
        if (!restedAt && KickJudgement::atRest(upTo)) {
            restedAt = point.time;
        }
    }
    ASSERT_TRUE(restedAt);
    EXPECT_NEAR(*restedAt, 2.5, 0.07);
    EXPECT_FALSE(KickJudgement::atRest({})) << "no track, no rest";
    EXPECT_FALSE(KickJudgement::atRest({{0.0, {1.0, 1.0}}, {0.3, {1.0, 1.0}}})) << "too short to tell";
}

struct DirectionCase {
    Vector2<double> start;
    Vector2<double> rest;
    double directionErrorDegrees;
    double offTargetLine;
    bool inGoal;
};

TEST(KickJudgementTest, JudgesDirectionLineAndGoalAgainstTheTarget) {
    const DirectionCase cases[] = {
        {{0.0, 0.0}, {5.0, 0.0}, 0.0, 0.0, false},                    // straight, short
        {{0.0, 0.0}, {4.0, 4.0}, 45.0, std::sqrt(32.0) * std::sin(M_PI / 4), false},
        {{0.0, 0.0}, {0.0, -3.0}, 90.0, 3.0, false},                  // square to the right
        {{0.0, 0.0}, {-2.0, 0.0}, 180.0, 0.0, false},                 // backwards, on the line
        {{5.0, 0.0}, {15.3, 0.8}, std::atan2(0.8, 10.3) * 180 / M_PI, 0.8, true},
        {{5.0, 0.0}, {15.3, 1.2}, std::atan2(1.2, 10.3) * 180 / M_PI, 1.2, false}, // past the post
        {{5.0, 0.0}, {14.9, 0.0}, 0.0, 0.0, false},                   // short of the line
        {{0.0, 5.0}, {7.5, 2.5}, 0.0, 0.0, false},                    // along a slanted line
    };
    for (const auto &c : cases) {
        const auto outcome = KickJudgement::judge(c.start, c.rest, GOAL);
        SCOPED_TRACE(testing::Message() << "from (" << c.start.x << ", " << c.start.y << ") to (" << c.rest.x << ", "
                                        << c.rest.y << ")");
        EXPECT_NEAR(outcome.directionErrorDegrees, c.directionErrorDegrees, 1e-9);
        EXPECT_NEAR(outcome.offTargetLine, c.offTargetLine, 1e-9);
        EXPECT_NEAR(outcome.distance, (c.rest - c.start).abs(), 1e-12);
        EXPECT_EQ(outcome.inGoal, c.inGoal);
    }
    EXPECT_TRUE(std::isnan(KickJudgement::judge({1.0, 1.0}, {1.0, 1.0}, GOAL).directionErrorDegrees))
        << "a ball that did not move has no direction";
}

// The direction error is the angle between two directions, whichever way
// round: against acos of the normalised dot product on random kicks.
TEST(KickJudgementTest, DirectionErrorMatchesTheAngleBetweenTheDirectionsOnRandomKicks) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-14.0, 14.0);
    for (int i = 0; i < 1000; ++i) {
        const Vector2<double> start(coordinate(random), coordinate(random) * 0.6);
        const Vector2<double> rest(coordinate(random), coordinate(random) * 0.6);
        const Vector2<double> travel = rest - start;
        const Vector2<double> toGoal = GOAL - start;
        const double cosine = (travel.x * toGoal.x + travel.y * toGoal.y) / (travel.abs() * toGoal.abs());
        const double expected = std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / M_PI;
        const auto outcome = KickJudgement::judge(start, rest, GOAL);
        ASSERT_NEAR(outcome.directionErrorDegrees, expected, 1e-6) << i;
        // The distance from the line is the travel's component across it.
        ASSERT_NEAR(outcome.offTargetLine, travel.abs() * std::sin(expected * M_PI / 180.0), 1e-6) << i;
    }
}

TEST(KickJudgementTest, AGoalCountsThoughTheServerTookTheBallBackToTheCentre) {
    std::vector<BallPoint> track = kicked({5.0, 0.0}, {15.4, 0.3}, 0.0, 6.0);
    track.push_back({6.06, {0.0, 0.0}});
    const auto scored = KickJudgement::firstInGoal(track);
    ASSERT_TRUE(scored);
    // 10 m at 2 m/s: the ball's centre crosses the line after 5.0 s, the
    // next vision cycle shows it.
    EXPECT_NEAR(*scored, 5.04, 1e-6);
    EXPECT_FALSE(KickJudgement::inGoal(track.back().position));
    EXPECT_FALSE(KickJudgement::firstInGoal(kicked({5.0, 0.0}, {15.4, -1.3}, 0.0, 6.0))) << "wide of the post";
}

} // namespace
