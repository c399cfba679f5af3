/*
 * Checks ClosestToBallHeuristic's static helpers against fixed tables: penalty, which scores a
 * player's claim to the ball from its role, whether it has fallen, its distance and the player and
 * ball positions, and isInOurPenaltyArea. The expected penalties add up from parts: 1.0 for being
 * on the wrong side of the ball, 1.5 for a fallen player farther than 0.65 m, and 1000 for a
 * goalkeeper whose ball lies outside our area. For example, a fallen goalkeeper 1 m away and ahead
 * of a ball outside its area expects 1000 + 1.5 + 1.0 = 1002.5.
 */
#include "modeling/ClosestToBallHeuristic.h"

#include <gtest/gtest.h>

namespace {

using modeling::ClosestToBallHeuristic;
using Vector2 = tesmera_lib::math::Vector2<double>;

// One row holds the inputs to penalty in its argument order and the exact value expected; the
// label is printed when the row fails.
struct Case {
    const char *label;
    bool isGoalie;
    bool isFallen;
    double distance; // to the ball, m
    Vector2 player;
    Vector2 ball;
    double penalty;
};

// Field frame: our goal at x = -15, our penalty area x <= -13.2, |y| <= 3.
const Case CASES[] = {
    {"mid-field, off the goals' corridor: nothing", false, false, 3.0, {0, 2}, {0, 5}, 0.0},
    {"mid-field, ahead of the ball in the corridor", false, false, 1.0, {4, 0}, {3, 0.5}, 1.0},
    {"mid-field, behind the ball in the corridor", false, false, 1.0, {2, 0}, {3, 0.5}, 0.0},
    {"level with the ball is not ahead", false, false, 1.0, {3, 1}, {3, 0.5}, 0.0},
    {"the corridor's edge belongs to it", false, false, 1.0, {4, 0}, {3, 1.05}, 1.0},
    {"our third: nearer our corner than the ball", false, false, 2.8, {-12, 7}, {-10, 5}, 0.0},
    {"our third: farther from our corner", false, false, 2.8, {-8, 3}, {-10, 5}, 1.0},
    {"our third, right side: our corner at y = -10", false, false, 2.8, {-8, -3}, {-10, -5}, 1.0},
    {"their third: nearer their corner", false, false, 2.8, {12, -7}, {10, -5}, 1.0},
    {"their third: farther from their corner", false, false, 2.8, {8, -3}, {10, -5}, 0.0},
    {"fallen within reach plays on", false, true, 0.5, {0, 2}, {0, 5}, 0.0},
    {"fallen at exactly the reach plays on", false, true, 0.65, {0, 2}, {0, 5}, 0.0},
    {"fallen beyond reach", false, true, 0.7, {0, 2}, {0, 5}, 1.5},
    {"fallen beyond reach and ahead of the ball", false, true, 1.0, {4, 0}, {3, 0.5}, 2.5},
    // The goalkeeper leaves its area for nothing but a ball inside it.
    {"goalie, ball at the centre spot", true, false, 14.0, {-14, 0}, {0, 0.5}, 1000.0},
    {"goalie, ball in their penalty area", true, false, 28.5, {-14.5, 0}, {14, 0}, 1000.0},
    {"goalie, ball in our penalty area, off the corridor", true, false, 1.4, {-14, 3}, {-14, 2}, 0.0},
    {"goalie, ball in our goal mouth", true, false, 0.5, {-14.5, 0}, {-14, 0}, 0.0},
    {"goalie, ball on the area's corner lines", true, false, 1.9, {-14, 4}, {-13.2, 3}, 0.0},
    {"goalie, ball just in front of the area", true, false, 1.4, {-14.5, 0}, {-13.1, 0}, 1000.0},
    {"goalie, ball just beside the area", true, false, 0.9, {-14, 4}, {-14, 3.1}, 1000.0},
    {"goalie, ball in our area, keeper ahead of it", true, false, 0.5, {-13.5, 0}, {-14, 0}, 1.0},
    {"fallen goalie beyond reach, ball outside", true, true, 1.0, {-14.5, 0}, {-13.1, 0}, 1001.5},
    {"fallen goalie beyond reach, ball outside, ahead of it", true, true, 1.0, {1, 0}, {0, 0}, 1002.5},
    {"fallen goalie beyond reach, ball inside", true, true, 1.0, {-14.5, 1}, {-14, 0}, 1.5},
};

TEST(ClosestToBallHeuristicTest, PenaltiesByRole_FallAndSideOfTheBall) {
    for (const Case &c : CASES) {
        // EXPECT_DOUBLE_EQ allows only rounding differences, so each summed penalty must match its
        // table value to within a few units in the last place.
        EXPECT_DOUBLE_EQ(ClosestToBallHeuristic::penalty(c.isGoalie, c.isFallen, c.distance, c.player, c.ball),
                         c.penalty)
            << c.label;
    }
}

// The area runs from x = -13.2 towards our goal with |y| <= 3, edges included: (-13.2, -3) is
// inside, (-13.19, 0) and (-14, 3.01) are not, and (-15.2, 0), behind the goal line, still counts
// as inside.
TEST(ClosestToBallHeuristicTest, OurPenaltyAreaIsInFrontOfOurGoal) {
    struct Point {
        Vector2 p;
        bool inside;
    };
    for (const Point &c : {Point{{-14, 0}, true}, Point{{-13.2, -3}, true}, Point{{-13.19, 0}, false},
                           Point{{-14, 3.01}, false}, Point{{14, 0}, false}, Point{{-15.2, 0}, true}}) {
        EXPECT_EQ(ClosestToBallHeuristic::isInOurPenaltyArea(c.p), c.inside) << c.p;
    }
}

} // namespace
