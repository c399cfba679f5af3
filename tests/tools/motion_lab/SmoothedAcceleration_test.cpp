/*
 * Checks SmoothedAcceleration, an exponential blend of accelerometer readings in which each
 * accepted reading moves the value by WEIGHT of the gap. It also checks that the Posture rules
 * still see a fall, and the standing up after it, through that smoothing. A non-finite reading is
 * refused without touching the value, and until a finite reading arrives the value stays zero.
 */
#include "SmoothedAcceleration.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Posture.h"

namespace {

using motion_lab::Posture;
using motion_lab::SmoothedAcceleration;
using tesmera_lib::math::Vector3;

// Accelerometer readings recorded from the server at rest.
const Vector3<double> STANDING(0.00, 0.01, 9.81);
// Lying face down: gravity shows mostly along -y, so the tilt is about 94 degrees.
const Vector3<double> ON_THE_FRONT(-0.00, -9.79, -0.65);

// Each bad reading below uses one of these in at least one axis.
const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// The lab's own weight: a quarter of a second of memory.
const double WEIGHT = 0.2;
// High enough that only the tilt can tell a fall.
const double HEAD_HEIGHT = 0.51;

// Each reading here is finite, so add must accept it, and the test stops at the first one it
// refuses.
void addTimes(SmoothedAcceleration &smoothed, const Vector3<double> &reading, int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(smoothed.add(reading));
    }
}

// The first reading is taken whole, and later readings move the value by 0.2 of the gap. For x, 1
// + 0.2·(6 - 1) = 2; for z, 10 + 0.2·(0 - 10) = 8; y stays 2.
TEST(SmoothedAccelerationTest, BlendsEachReadingInWithItsWeight) {
    SmoothedAcceleration smoothed(WEIGHT);
    EXPECT_EQ(smoothed.value().z, 0.0) << "nothing read yet";
    smoothed.add(Vector3<double>(1.0, 2.0, 10.0));
    EXPECT_EQ(smoothed.value().z, 10.0) << "the first reading is taken as it is";
    smoothed.add(Vector3<double>(6.0, 2.0, 0.0));
    EXPECT_NEAR(smoothed.value().x, 2.0, 1e-12);
    EXPECT_NEAR(smoothed.value().y, 2.0, 1e-12);
    EXPECT_NEAR(smoothed.value().z, 8.0, 1e-12);
}

// A single non-finite axis is enough for add to refuse the reading, and the value stays bit for
// bit as it was. Ten front readings then drag the smoothed tilt past FALLEN_TILT, and twenty
// standing readings bring it back to upright. So the bad reading left nothing behind.
TEST(SmoothedAccelerationTest, ANonFiniteReadingIsSkippedAndTiltAndFallDetectionRecover) {
    const struct {
        const char *name;
        Vector3<double> reading;
    } bad[] = {{"NaN everywhere", {NAN_VALUE, NAN_VALUE, NAN_VALUE}},
               {"NaN in x", {NAN_VALUE, 0.01, 9.81}},
               {"+inf in y", {0.0, INF, 9.81}},
               {"-inf in z", {0.0, 0.01, -INF}}};
    for (const auto &c : bad) {
        SCOPED_TRACE(c.name);
        SmoothedAcceleration smoothed(WEIGHT);
        addTimes(smoothed, STANDING, 10);
        const Vector3<double> before = smoothed.value();

        EXPECT_FALSE(smoothed.add(c.reading));
        EXPECT_EQ(smoothed.value().x, before.x);
        EXPECT_EQ(smoothed.value().y, before.y);
        EXPECT_EQ(smoothed.value().z, before.z);
        EXPECT_TRUE(Posture::isUpright(HEAD_HEIGHT, Posture::tiltDegrees(smoothed.value())));

        addTimes(smoothed, ON_THE_FRONT, 10);
        EXPECT_GT(Posture::tiltDegrees(smoothed.value()), Posture::FALLEN_TILT);
        EXPECT_TRUE(Posture::isFallen(HEAD_HEIGHT, Posture::tiltDegrees(smoothed.value()))) << "the fall is seen";

        addTimes(smoothed, STANDING, 20);
        EXPECT_TRUE(Posture::isUpright(HEAD_HEIGHT, Posture::tiltDegrees(smoothed.value()))) << "and standing up";
    }
}

// The refused NaN does not count as the first reading: the value stays zero, and the next finite
// reading is taken whole instead of blended.
TEST(SmoothedAccelerationTest, ANonFiniteFirstReadingLeavesTheNextToStartFrom) {
    SmoothedAcceleration smoothed(WEIGHT);
    EXPECT_FALSE(smoothed.add(Vector3<double>(NAN_VALUE, 0.0, 9.81)));
    EXPECT_EQ(smoothed.value().z, 0.0);
    EXPECT_TRUE(smoothed.add(ON_THE_FRONT));
    EXPECT_EQ(smoothed.value().y, ON_THE_FRONT.y);
}

} // namespace
