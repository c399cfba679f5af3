#include "BallFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using motion_lab::BallFigures;
using motion_lab::BallSample;
using motion_lab::UnseenSpan;
using tesmera_lib::math::Vector2;

// The robot at the origin, the ball `distance` m ahead, the estimate `error`
// m beside it, last seen `age` s before the sample.
BallSample sample(double time, double distance, double error, double age, bool relevant = true) {
    BallSample s;
    s.time = time;
    s.robot = Vector2<double>(0.0, 0.0);
    s.ball = Vector2<double>(distance, 0.0);
    s.estimate.position = Vector2<double>(distance, error);
    s.estimate.relevant = relevant;
    s.estimate.lastSeenTime = time - age;
    return s;
}

TEST(BallFiguresTest, PositionErrorsSplitAtFiveMetresAndCountOnlyWhileSeenWithinASecond) {
    const std::vector<BallSample> samples = {
        sample(10.00, 1.0, 0.10, 0.0),  sample(10.06, 3.0, 0.20, 0.5),  sample(10.12, 5.0, 0.30, 0.99),
        sample(10.18, 2.0, 9.00, 1.06), // not seen for too long: left out
        sample(10.24, 5.1, 0.80, 0.0),  sample(10.30, 8.0, 1.00, 0.3),
        sample(10.36, 8.0, 7.00, 30.0), // never seen in this run
    };
    const BallFigures figures = motion_lab::ballFigures(samples);
    EXPECT_EQ(figures.nearSamples, 3);
    EXPECT_EQ(figures.farSamples, 2);
    EXPECT_DOUBLE_EQ(figures.errorMedian, 0.2);
    EXPECT_DOUBLE_EQ(figures.errorP95, 0.29);
    EXPECT_DOUBLE_EQ(figures.errorMedianFar, 0.9);
    EXPECT_TRUE(std::isnan(figures.velocityErrorMedian)) << "no rolling ball";
    EXPECT_EQ(figures.velocitySamples, 0);
}

// A still ball, a roll before it has settled, a sample without the exact
// velocity and one that did not see the ball add no velocity error.
TEST(BallFiguresTest, VelocityErrorsCountAfterHalfASecondOfRollingWhileSeen) {
    const auto rolling = [](double time, std::optional<double> since, double age, bool exactVelocity) {
        BallSample s = sample(time, 2.0, 0.0, age);
        s.rolling = since;
        if (exactVelocity) {
            s.ballVelocity = Vector2<double>(0.0, 1.5);
        }
        s.estimate.velocity = Vector2<double>(0.0, 1.5 - (time - 20.0));
        return s;
    };
    const std::vector<BallSample> samples = {
        rolling(20.1, std::nullopt, 0.0, true), rolling(20.2, 0.4, 0.0, true), rolling(20.3, 0.5, 0.0, true),
        rolling(20.4, 0.6, 0.0, false),         rolling(20.5, 0.7, 0.06, true), rolling(20.6, 0.8, 0.0, true),
    };
    const BallFigures figures = motion_lab::ballFigures(samples);
    EXPECT_EQ(figures.velocitySamples, 2);
    EXPECT_NEAR(figures.velocityErrorMedian, 0.45, 1e-9);
}

struct SpanCase {
    const char *name;
    std::vector<BallSample> samples;
    std::optional<UnseenSpan> expected;
};

void PrintTo(const SpanCase &c, std::ostream *out) {
    *out << c.name;
}

class UnseenSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(UnseenSpanTest, CountsFromTheLastSightingToTheFirstUnusableEstimate) {
    const auto span = motion_lab::usableAfterUnseen(GetParam().samples, 0.5);
    ASSERT_EQ(span.has_value(), GetParam().expected.has_value());
    if (span) {
        EXPECT_NEAR(span->seconds, GetParam().expected->seconds, 1e-9);
        EXPECT_EQ(span->lastedToEnd, GetParam().expected->lastedToEnd);
    }
}

// The head turns away at t = 30 and sees the ball for two more vision
// cycles while it turns: the last sighting is at 30.12.
INSTANTIATE_TEST_SUITE_P(
    Spans, UnseenSpanTest,
    ::testing::Values(
        SpanCase{"drifts off",
                 {sample(30.00, 2.0, 0.0, 0.0), sample(30.06, 2.0, 0.0, 0.0), sample(30.12, 2.0, 0.1, 0.0),
                  sample(30.18, 2.0, 0.3, 0.06), sample(31.02, 2.0, 0.5, 0.9), sample(31.08, 2.0, 0.51, 0.96),
                  sample(31.14, 2.0, 0.1, 1.02)},
                 UnseenSpan{0.96, false}},
        SpanCase{"given up while still right",
                 {sample(30.00, 2.0, 0.0, 0.0), sample(30.06, 2.0, 0.0, 0.06), sample(30.12, 2.0, 0.0, 0.12, false)},
                 UnseenSpan{0.12, false}},
        SpanCase{"usable to the end",
                 {sample(30.00, 2.0, 0.0, 0.0), sample(30.06, 2.0, 0.2, 0.06), sample(38.00, 2.0, 0.2, 8.0)},
                 UnseenSpan{8.0, true}},
        SpanCase{"seen again, then lost again",
                 {sample(30.00, 2.0, 0.0, 0.0), sample(30.06, 2.0, 0.0, 0.06), sample(30.12, 2.0, 0.0, 0.0),
                  sample(30.18, 2.0, 0.9, 0.06)},
                 UnseenSpan{0.06, false}},
        SpanCase{"never out of view", {sample(30.00, 2.0, 0.0, 0.0), sample(30.06, 2.0, 0.0, 0.0)}, std::nullopt},
        SpanCase{"no samples", {}, std::nullopt}));

} // namespace
