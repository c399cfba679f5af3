/*
 * Checks the localization figures by feeding them hand-made poses and error runs whose answers can
 * be worked out by hand. Heading errors must take the short way round the circle. Percentiles must
 * skip NaN and interpolate between ranks of the sorted values. The convergence and recovery times
 * count from a given moment: convergence needs only the position error to fall strictly below half
 * a metre, while recovery needs both the position and the heading within their limits.
 */
#include "LocalizationFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using motion_lab::ErrorSample;
using motion_lab::PoseError;
using tesmera_lib::math::Pose2D;

// Converts degrees to radians. Pose2D takes the heading first, then x and y.
const double DEG = M_PI / 180.0;

// One pose comparison with its expected answer: the position error in metres and the absolute
// heading error in degrees.
struct ErrorCase {
    Pose2D estimate;
    Pose2D truth;
    double position;
    double headingDegrees;
};

// The error is never negative and never above 180 degrees. For example, 179 against -179 gives 2,
// not 358; -170 against 170 gives 20; and 370 against 5 gives 5 once 370 wraps to 10. The second
// case gives a position error of 5 from hypot(-3, 4).
TEST(LocalizationFiguresTest, HeadingErrorGoesTheShortWayRound) {
    for (const ErrorCase &c : {
             ErrorCase{Pose2D(0.0, 0.0, 0.0), Pose2D(0.0, 0.0, 0.0), 0.0, 0.0},
             ErrorCase{Pose2D(10 * DEG, -3.0, 4.0), Pose2D(0.0, 0.0, 0.0), 5.0, 10.0},
             ErrorCase{Pose2D(-10 * DEG, 1.0, 1.0), Pose2D(0.0, 1.0, 1.0), 0.0, 10.0},
             ErrorCase{Pose2D(179 * DEG, 0.0, 0.0), Pose2D(-179 * DEG, 0.0, 0.0), 0.0, 2.0},
             ErrorCase{Pose2D(-170 * DEG, 0.0, 0.0), Pose2D(170 * DEG, 0.0, 0.0), 0.0, 20.0},
             ErrorCase{Pose2D(0.0, 0.0, 0.0), Pose2D(M_PI, 0.0, 0.0), 0.0, 180.0},
             ErrorCase{Pose2D(370 * DEG, 0.0, 0.0), Pose2D(5 * DEG, 0.0, 0.0), 0.0, 5.0},
         }) {
        const PoseError error = motion_lab::poseError(c.estimate, c.truth);
        EXPECT_NEAR(error.position, c.position, 1e-9);
        EXPECT_NEAR(error.headingDegrees, c.headingDegrees, 1e-9)
            << c.estimate.psi / DEG << " against " << c.truth.psi / DEG;
    }
}

// The expected values fit interpolation at rank p·(n-1) over the sorted finite values. For {1, 2,
// 3, 4} at 0.5 the rank is 1.5, halfway between 2 and 3, so 2.5. For {0, 10} at 0.95 the rank is
// 0.95, so 9.5. An empty input, or one holding only NaN, gives NaN.
TEST(LocalizationFiguresTest, PercentilesInterpolateBetweenRanks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(motion_lab::percentile({}, 0.5)));
    EXPECT_TRUE(std::isnan(motion_lab::percentile({nan}, 0.5)));
    EXPECT_DOUBLE_EQ(motion_lab::percentile({4.0}, 0.95), 4.0);
    EXPECT_DOUBLE_EQ(motion_lab::percentile({4.0, 1.0, 3.0, 2.0}, 0.5), 2.5) << "unsorted input";
    EXPECT_DOUBLE_EQ(motion_lab::percentile({4.0, 1.0, nan, 3.0, 2.0}, 0.5), 2.5) << "NaN left out";
    EXPECT_DOUBLE_EQ(motion_lab::percentile({1.0, 2.0, 3.0, 4.0}, 1.0), 4.0);
    EXPECT_DOUBLE_EQ(motion_lab::percentile({1.0, 2.0, 3.0, 4.0}, 0.0), 1.0);
    std::vector<double> hundredAndOne;
    for (int i = 100; i >= 0; --i) {
        hundredAndOne.push_back(i);
    }
    // The 101 values are pushed in descending order, so this also checks sorting. The rank is
    // 0.95·100 = 95, which lands exactly on the value 95.
    EXPECT_DOUBLE_EQ(motion_lab::percentile(hundredAndOne, 0.95), 95.0);
    EXPECT_DOUBLE_EQ(motion_lab::percentile({0.0, 10.0}, 0.95), 9.5);
}

// A run as the lab records it: every 0.06 s from t = 100, with these errors.
std::vector<ErrorSample> run(const std::vector<PoseError> &errors) {
    std::vector<ErrorSample> samples;
    for (std::size_t i = 0; i < errors.size(); ++i) {
        samples.push_back(ErrorSample{100.0 + 0.06 * i, errors[i]});
    }
    return samples;
}

TEST(LocalizationFiguresTest, ConvergedWhenThePositionErrorFirstFallsBelowHalfAMetre) {
    const auto samples = run({{4.0, 90.0}, {1.0, 60.0}, {0.5, 40.0}, {0.3, 170.0}, {0.6, 5.0}, {0.1, 1.0}});
    const auto figures = motion_lab::localizationFigures(samples, 99.88);
    ASSERT_TRUE(figures.convergedAfter);
    EXPECT_NEAR(*figures.convergedAfter, 0.12 + 0.18, 1e-9)
        << "0.5 m is not below 0.5 m; the heading does not count; from the start given";
    EXPECT_NEAR(figures.positionMedian, 0.55, 1e-12);
    EXPECT_NEAR(figures.positionMax, 4.0, 1e-12);
    EXPECT_NEAR(figures.positionP95, 3.25, 1e-12);
    EXPECT_NEAR(figures.headingMedianDegrees, 50.0, 1e-12);
    EXPECT_NEAR(figures.headingP95Degrees, 150.0, 1e-12);

    // The only sample near the limit is exactly 0.5, which is not below it, so the run never
    // converges.
    const auto lost = motion_lab::localizationFigures(run({{4.0, 0.0}, {0.5, 0.0}, {2.0, 0.0}}), 100.0);
    EXPECT_FALSE(lost.convergedAfter);
    const auto none = motion_lab::localizationFigures({}, 100.0);
    EXPECT_FALSE(none.convergedAfter);
    // With no samples, every figure is NaN, following the empty-input rule of percentile.
    EXPECT_TRUE(std::isnan(none.positionMedian) && std::isnan(none.positionMax) && std::isnan(none.headingP95Degrees));
}

// The first call counts from the first sample, which already qualifies, so the answer is 0. From
// 100.06 on, the sample at 100.12 fails on its heading (15 > 10) and the one at 100.18 fails on
// its position (0.6). The first pass is at 100.24, and 100.24 - 100.06 = 0.18.
TEST(LocalizationFiguresTest, FoundAgainNeedsPositionAndHeadingAfterTheGivenMoment) {
    const auto samples = run({{0.1, 1.0}, {5.0, 90.0}, {0.4, 15.0}, {0.6, 5.0}, {0.45, 9.0}, {0.1, 1.0}});
    EXPECT_NEAR(*motion_lab::firstWithin(samples, 100.0, 0.5, 10.0), 0.0, 1e-12);
    const double kidnap = 100.06;
    const auto found = motion_lab::firstWithin(samples, kidnap, 0.5, 10.0);
    ASSERT_TRUE(found) << "samples before the kidnap must not count";
    EXPECT_NEAR(*found, 0.18, 1e-9);
    // The last sample is at 100.30, before the given moment, so nothing can qualify. A limit of
    // 0.05 would also reject that sample's 0.1 m error.
    EXPECT_FALSE(motion_lab::firstWithin(samples, 100.31, 0.05, 10.0));
}

} // namespace
