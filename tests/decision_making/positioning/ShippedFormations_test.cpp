/*
 * Checks every formation file that ships with the sources against the 30 x 20 field. First, every
 * sample must lie on the field, with exactly eleven players on it and no two of them closer than 1
 * m. Second, for each slot's formation, a 0.25 m grid of ball positions covering the whole field
 * is checked. Each grid position must fall inside a triangle of sample balls, and the interpolated
 * players must stay at least 0.5 m apart. Failures report the stem, the ball and the offending
 * pair or first uncovered point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "decision_making/positioning/DelaunayFileParser.h"
#include "decision_making/positioning/DelaunayFormationFactory.h"

using decision_making::positioning::DelaunayFileParser;
using decision_making::positioning::DelaunayFormationFactory;
using tesmera_lib::geometry::Vector2D;
using Ball = tesmera_lib::math::Vector2<double>;

namespace {

const std::string FOLDER = std::string(TESMERA_SOURCE_DIR) + "/configuration/core/formation/";

// These are half of the 30 x 20 field in metres.
constexpr double HALF_LENGTH = 15.0;
constexpr double HALF_WIDTH = 10.0;
// Apart in every sample, and anywhere in between (m).
constexpr double SAMPLE_SPACING = 1.0;
// Interpolation blends neighbouring samples, so it may bring players closer than in any sample.
// Only half the sample spacing is required here.
constexpr double INTERPOLATED_SPACING = 0.5;
// The grid of ball positions: the lines are on it.
constexpr double GRID_STEP = 0.25;

// The bounds are inclusive, so points on the touch and goal lines count as on the field.
bool onField(const Vector2D &p) { return std::fabs(p.x) <= HALF_LENGTH && std::fabs(p.y) <= HALF_WIDTH; }

// Smallest distance between two players and the pair (numbers from 1).
double closestPair(const std::vector<Vector2D> &players, std::string &pair) {
    // The start of 1e9 is returned when there are fewer than two players, in which case pair is
    // left as it was.
    double closest = 1e9;
    for (std::size_t i = 0; i < players.size(); ++i) {
        for (std::size_t j = i + 1; j < players.size(); ++j) {
            // The strict comparison keeps the first pair found when several share the smallest
            // distance.
            if (players[i].dist(players[j]) < closest) {
                closest = players[i].dist(players[j]);
                pair = std::to_string(i + 1) + " and " + std::to_string(j + 1);
            }
        }
    }
    return closest;
}

TEST(ShippedFormationsTest, EverySampleHasElevenPlayersOnTheFieldWellApart) {
    for (const std::string &stem : DelaunayFormationFactory::STEMS) {
        const DelaunayFileParser parser(FOLDER + stem + ".conf");
        const auto balls = parser.getPositions();
        const auto samples = parser.getPredefinedPositions();
        for (std::size_t s = 0; s < samples.size(); ++s) {
            // std::to_string prints six decimals, which is enough to find the ball in the file.
            const std::string where = stem + ", ball (" + std::to_string(balls[s].x) + ", " + std::to_string(balls[s].y) + ")";
            EXPECT_TRUE(onField(balls[s])) << where;
            // ASSERT ends the test here, so later checks don't run on a sample of the wrong size.
            ASSERT_EQ(samples[s].size(), 11u) << where;
            for (std::size_t k = 0; k < samples[s].size(); ++k) {
                EXPECT_TRUE(onField(samples[s][k])) << where << ": player " << k + 1;
            }
            std::string pair;
            EXPECT_GE(closestPair(samples[s], pair), SAMPLE_SPACING) << where << ": players " << pair;
        }
    }
}

// Every ball position on the field, lines included, lies in a triangle of
// samples, and the interpolated players keep apart.
TEST(ShippedFormationsTest, EveryBallPositionIsCoveredAndKeepsThePlayersApart) {
    const DelaunayFormationFactory factory(FOLDER);
    for (int slot = 0; slot < DelaunayFormationFactory::SLOT_COUNT; ++slot) {
        const auto &formation = factory.getFormation(DelaunayFormationFactory::Slot(slot));
        const std::string &stem = DelaunayFormationFactory::STEMS[slot];
        double closest = 1e9;
        std::string closestWhere;
        int uncovered = 0;
        std::string firstUncovered;
        // 30 / 0.25 = 120 and 20 / 0.25 = 80, giving 121 x 81 positions. 0.25 is exact in binary,
        // so the last step lands exactly on x = 15 and y = 10.
        for (int i = 0; i <= static_cast<int>(2 * HALF_LENGTH / GRID_STEP); ++i) {
            for (int j = 0; j <= static_cast<int>(2 * HALF_WIDTH / GRID_STEP); ++j) {
                const Ball ball(-HALF_LENGTH + i * GRID_STEP, -HALF_WIDTH + j * GRID_STEP);
                // A null triangle means the ball lies outside every triangle of samples.
                if (formation.getTriangulation().findTriangleContains(Vector2D(ball.x, ball.y)) == nullptr) {
                    // Every uncovered position is counted, but only the first is named in the
                    // failure.
                    if (uncovered++ == 0) {
                        firstUncovered = "(" + std::to_string(ball.x) + ", " + std::to_string(ball.y) + ")";
                    }
                }
                std::string pair;
                // Players are interpolated even at an uncovered ball, so the spacing check spans
                // the whole grid.
                const double d = closestPair(formation.interpolate(ball), pair);
                if (d < closest) {
                    closest = d;
                    closestWhere = "ball (" + std::to_string(ball.x) + ", " + std::to_string(ball.y) + "), players " + pair;
                }
            }
        }
        EXPECT_EQ(uncovered, 0) << stem << ": ball positions in no triangle, the first " << firstUncovered;
        EXPECT_GE(closest, INTERPOLATED_SPACING) << stem << ": " << closestWhere;
    }
}

} // namespace
