/*
 * Checks that the self model refuses to publish an own pose with any non-finite part. The
 * published pose stays at the last finite estimate, and a single stderr line covers the whole run
 * of bad estimates.
 */
#include "modeling/SelfModel.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "modeling/FieldDescription.h"

using modeling::FieldDescription;
using modeling::SelfModel;
using tesmera_lib::math::Pose2D;

TEST(SelfModelTest, AnEstimateThatIsNotFiniteIsNotPublished) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    FieldDescription field;
    SelfModel self(field);
    ASSERT_TRUE(self.publishEstimate(Pose2D(0.5, -3.0, 1.0)));

    // The error line goes to stderr, so it is captured here and compared after the loop.
    testing::internal::CaptureStderr();
    for (const Pose2D &bad : {Pose2D(nan, 0, 0), Pose2D(0, nan, 0), Pose2D(0, 0, std::numeric_limits<double>::infinity())}) {
        EXPECT_FALSE(self.publishEstimate(bad));
        const Pose2D &published = self.getObject().getPosition();
        EXPECT_EQ(published.psi, 0.5);
        EXPECT_EQ(published.translationX, -3.0);
        EXPECT_EQ(published.translationY, 1.0);
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    // Three bad estimates in a row yield exactly one line.
    EXPECT_EQ(errors, "modeling: the own pose estimate is not a number this cycle; keeping the last sound one\n");
    // A finite estimate is published again after the bad run.
    EXPECT_TRUE(self.publishEstimate(Pose2D(0.0, 1.0, 2.0)));
}
