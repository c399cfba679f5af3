#include "decision_making/positioning/delaunay_triangulation/DelaunayInterpolator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using decision_making::positioning::delaunay_triangulation::DelaunayInterpolator;
using tesmera_lib::geometry::DelaunayTriangulation;
using tesmera_lib::geometry::Vector2D;
using Ball = tesmera_lib::math::Vector2<double>;

namespace {

using Samples = DelaunayInterpolator::Samples;

DelaunayInterpolator makeInterpolator(const std::vector<Vector2D> &balls, const Samples &samples) {
    auto triangulation = std::make_unique<DelaunayTriangulation>();
    for (const Vector2D &ball : balls) {
        triangulation->addVertex(ball.x, ball.y);
    }
    triangulation->compute();
    return DelaunayInterpolator(std::move(triangulation), samples);
}

// Eleven players spread around (x, y), inside the field.
std::vector<Vector2D> team(double x, double y) {
    std::vector<Vector2D> players;
    for (int k = 0; k < 11; ++k) {
        players.emplace_back(x + 0.3 * k, y - 0.2 * k);
    }
    return players;
}

std::vector<Vector2D> blend(const std::vector<Vector2D> &a, const std::vector<Vector2D> &b, double t) {
    std::vector<Vector2D> out;
    for (std::size_t k = 0; k < a.size(); ++k) {
        out.push_back(a[k] * (1.0 - t) + b[k] * t);
    }
    return out;
}

void expectNear(const std::vector<Vector2D> &actual, const std::vector<Vector2D> &expected, double tolerance,
                const std::string &what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_NEAR(actual[k].x, expected[k].x, tolerance) << what << ", player " << k + 1;
        EXPECT_NEAR(actual[k].y, expected[k].y, tolerance) << what << ", player " << k + 1;
    }
}

// Samples at the field's corners and the centre spot, each a distinct team.
class FieldFormationTest : public ::testing::Test {
protected:
    const std::vector<Vector2D> balls{{-15, -10}, {15, -10}, {15, 10}, {-15, 10}, {0, 0}};
    const Samples samples{team(-12, -5), team(8, -6), team(9, 7), team(-11, 8), team(-2, 1)};
    const DelaunayInterpolator interpolator = makeInterpolator(balls, samples);
};

TEST_F(FieldFormationTest, AtASampleTheSamplesPositions) {
    for (std::size_t i = 0; i < balls.size(); ++i) {
        expectNear(interpolator.interpolate(Ball(balls[i].x, balls[i].y)), samples[i], 1e-12,
                   "sample " + std::to_string(i));
    }
}

TEST_F(FieldFormationTest, AlongASideTheLinearBlendOfItsTwoSamples) {
    struct Case {
        int from, to;
        double t;
    };
    // A border (the hull), a diagonal to the centre, and points near the ends.
    for (const Case &c : {Case{0, 1, 0.25}, Case{1, 2, 0.5}, Case{4, 2, 0.7}, Case{3, 4, 0.999}, Case{0, 3, 1e-6}}) {
        const Vector2D ball = balls[c.from] * (1.0 - c.t) + balls[c.to] * c.t;
        expectNear(interpolator.interpolate(Ball(ball.x, ball.y)), blend(samples[c.from], samples[c.to], c.t), 1e-9,
                   std::to_string(c.from) + "-" + std::to_string(c.to) + " at " + std::to_string(c.t));
    }
}

TEST_F(FieldFormationTest, ABallOffTheFieldCountsWhereItLeftIt) {
    struct Case {
        Ball off, on;
    };
    for (const Case &c : {Case{{20, 0}, {15, 0}}, Case{{-40, 3}, {-15, 3}}, Case{{4, -11}, {4, -10}},
                          Case{{100, 100}, {15, 10}}}) {
        expectNear(interpolator.interpolate(c.off), interpolator.interpolate(c.on), 1e-12,
                   std::to_string(c.off.x) + ", " + std::to_string(c.off.y));
    }
}

// Samples that cover only part of the field: a ball beyond them takes the
// positions at the nearest point of the nearest triangle, never the centre
// spot.
TEST(DelaunayInterpolatorTest, ABallOutsideTheSamplesUsesTheNearestTriangle) {
    const std::vector<Vector2D> balls{{0, 0}, {10, 0}, {0, 5}};
    const Samples samples{team(-5, 0), team(5, -3), team(-4, 6)};
    const DelaunayInterpolator interpolator = makeInterpolator(balls, samples);
    struct Case {
        Ball ball;
        std::vector<Vector2D> expected;
    };
    for (const Case &c : {Case{{-5, -2}, samples[0]}, Case{{14, -3}, samples[1]}, Case{{5, -4}, blend(samples[0], samples[1], 0.5)},
                          Case{{-3, 2.5}, blend(samples[0], samples[2], 0.5)}}) {
        expectNear(interpolator.interpolate(c.ball), c.expected, 1e-9,
                   std::to_string(c.ball.x) + ", " + std::to_string(c.ball.y));
    }
}

// Border samples a hair inside the lines, beyond what point location lets
// pass as rounding: a ball on the touchline is outside every triangle and
// must still get the formation of the border, not the centre spot's.
TEST(DelaunayInterpolatorTest, ABallJustOutsideTheBorderSamplesGetsTheBordersPositions) {
    const double in = 1e-3;
    const std::vector<Vector2D> balls{{-15 + in, -10 + in}, {15 - in, -10 + in}, {15 - in, 10 - in}, {-15 + in, 10 - in}};
    const Samples samples{team(-12, -5), team(8, -6), team(9, 7), team(-11, 8)};
    const DelaunayInterpolator interpolator = makeInterpolator(balls, samples);
    expectNear(interpolator.interpolate(Ball(0, 10)), blend(samples[3], samples[2], 0.5), 1e-9, "touchline");
    expectNear(interpolator.interpolate(Ball(15, 10)), samples[2], 1e-9, "corner");
}

// The blend that places each player first between the two samples of the
// side facing V0, at the point I where the line V0-ball meets that side,
// then between V0's sample and that point. Written with slopes, so defined
// only where neither line is vertical.
std::vector<Vector2D> twoStepBlend(const Vector2D &v0, const Vector2D &v1, const Vector2D &v2, const Samples &s,
                                   const Vector2D &b) {
    const double m1 = (v0.y - b.y) / (v0.x - b.x);
    const double b1 = v0.y - v0.x * m1;
    const double m2 = (v1.y - v2.y) / (v1.x - v2.x);
    const double b2 = v1.y - v1.x * m2;
    const Vector2D i((b2 - b1) / (m1 - m2), (m1 * b2 - m2 * b1) / (m1 - m2));
    const double r = i.dist(v1) / (i.dist(v2) + i.dist(v1));
    const double t = b.dist(v0) / (b.dist(i) + b.dist(v0));
    std::vector<Vector2D> out;
    for (std::size_t k = 0; k < s[0].size(); ++k) {
        const Vector2D q = s[1][k] + (s[2][k] - s[1][k]) * r;
        out.push_back(s[0][k] + (q - s[0][k]) * t);
    }
    return out;
}

TEST(DelaunayInterpolatorTest, AgreesWithTheTwoStepBlendInsideRandomTriangles) {
    std::mt19937 generator(4242);
    std::uniform_real_distribution<double> x(-15.0, 15.0);
    std::uniform_real_distribution<double> y(-10.0, 10.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int compared = 0;
    for (int trial = 0; trial < 500; ++trial) {
        const std::vector<Vector2D> v{{x(generator), y(generator)}, {x(generator), y(generator)}, {x(generator), y(generator)}};
        if (std::fabs((v[1] - v[0]).outerProduct(v[2] - v[0])) < 1.0 || std::fabs(v[1].x - v[2].x) < 0.1) {
            continue; // too thin for either formula to be well conditioned, or the side is vertical
        }
        Samples samples(3);
        for (auto &sample : samples) {
            for (int k = 0; k < 11; ++k) {
                sample.emplace_back(x(generator), y(generator));
            }
        }
        const DelaunayInterpolator interpolator = makeInterpolator(v, samples);
        for (int q = 0; q < 20; ++q) {
            double w1 = unit(generator), w2 = unit(generator);
            if (w1 + w2 > 1.0) {
                w1 = 1.0 - w1;
                w2 = 1.0 - w2;
            }
            const Vector2D b = v[0] + (v[1] - v[0]) * w1 + (v[2] - v[0]) * w2;
            if (std::fabs(b.x - v[0].x) < 0.01 || b.dist(v[0]) < 0.01) {
                continue; // the line V0-ball is (nearly) vertical or undefined
            }
            expectNear(interpolator.interpolate(Ball(b.x, b.y)), twoStepBlend(v[0], v[1], v[2], samples, b), 1e-6,
                       "trial " + std::to_string(trial));
            ++compared;
        }
    }
    EXPECT_GT(compared, 5000);
}

// Where the line V0-ball or the side V1-V2 is vertical, slopes are infinite;
// the blend must not care.
TEST(DelaunayInterpolatorTest, VerticalLinesNeedNoSlope) {
    struct Case {
        std::vector<Vector2D> balls;
        Ball ball;
        std::array<double, 3> weights;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {-4, 4}, {4, 4}}, {0, 2}, {0.5, 0.25, 0.25}},       // straight above a sample
        {{{0, 0}, {-4, 4}, {4, 4}}, {2, 3}, {0.25, 0.125, 0.625}},
        {{{0, 0}, {4, -2}, {4, 6}}, {3, 1}, {0.25, 0.4375, 0.3125}},  // a vertical side
        {{{0, 0}, {4, -2}, {4, 6}}, {4, 2}, {0.0, 0.5, 0.5}},         // on it
    };
    const Samples samples{team(-5, 0), team(5, -3), team(4, 6)};
    for (const Case &c : cases) {
        std::vector<Vector2D> expected;
        for (int k = 0; k < 11; ++k) {
            expected.push_back(samples[0][k] * c.weights[0] + samples[1][k] * c.weights[1] + samples[2][k] * c.weights[2]);
        }
        expectNear(makeInterpolator(c.balls, samples).interpolate(c.ball), expected, 1e-9,
                   std::to_string(c.ball.x) + ", " + std::to_string(c.ball.y));
    }
}

TEST(DelaunayInterpolatorTest, RefusesWhatItCannotInterpolate) {
    EXPECT_THROW(makeInterpolator({{0, 0}, {1, 1}, {2, 2}}, {team(0, 0), team(1, 1), team(2, 2)}), std::invalid_argument);
    EXPECT_THROW(makeInterpolator({{0, 0}, {1, 0}, {0, 1}}, {team(0, 0), team(1, 1)}), std::invalid_argument);
    Samples uneven{team(0, 0), team(1, 1), team(2, 2)};
    uneven[1].pop_back();
    EXPECT_THROW(makeInterpolator({{0, 0}, {1, 0}, {0, 1}}, uneven), std::invalid_argument);
}

} // namespace
