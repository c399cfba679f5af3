/*
 * Tests utils::isPose2DNotANumber: finite and infinite components return false, while a NaN in any
 * of psi, x or y throws std::runtime_error with the message "nan" instead of returning true.
 */
#include "utils/PoseGuard.h"

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using tesmera_lib::math::Pose2D;

const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

TEST(PoseGuardTest, NumbersAndInfinitiesPass) {
    EXPECT_FALSE(utils::isPose2DNotANumber(Pose2D(0.5, -3.0, 2.0)));
    // Infinities are not NaN, so they pass too.
    EXPECT_FALSE(utils::isPose2DNotANumber(Pose2D(INF, -INF, INF)));
}

TEST(PoseGuardTest, AnyNotANumberComponentRaisesNan) {
    // Pose2D(psi, x, y).
    for (const Pose2D &pose : {Pose2D(0.0, NAN_VALUE, 0.0), Pose2D(0.0, 0.0, NAN_VALUE), Pose2D(NAN_VALUE, 1.0, 1.0)}) {
        try {
            utils::isPose2DNotANumber(pose);
            // Reached only when no exception is thrown.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "nan");
        }
    }
}

} // namespace
