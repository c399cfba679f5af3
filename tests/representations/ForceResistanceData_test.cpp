/*
 * Checks that a default ForceResistanceData holds zero origin and force vectors, and that the
 * two-vector constructor keeps the origin first and the force second, unchanged.
 */
#include "representations/ForceResistanceData.h"

#include <gtest/gtest.h>

namespace representations {
namespace {

using tesmera_lib::math::Vector3;

TEST(ForceResistanceDataTest, DefaultIsZeroAndValuesKept) {
    const ForceResistanceData zero;
    EXPECT_EQ(zero.getOriginCoordinates(), Vector3<double>());
    EXPECT_EQ(zero.getForce(), Vector3<double>());

    const ForceResistanceData reading(Vector3<double>(0.01, -0.02, -0.01), Vector3<double>(0.0, 0.1, 22.54));
    EXPECT_EQ(reading.getOriginCoordinates(), Vector3<double>(0.01, -0.02, -0.01));
    EXPECT_EQ(reading.getForce(), Vector3<double>(0.0, 0.1, 22.54));
}

} // namespace
} // namespace representations
