/*
 * Checks the posture rules built on accelerometer readings: tilt from the torso's vertical axis,
 * signed pitch, fallen and upright tests on head height and tilt, and the side the robot lies on.
 * It also checks HoldTimer, which measures how long a condition has held without a break. Each
 * posture function is called here on a single reading.
 */
#include "Posture.h"

#include <gtest/gtest.h>

namespace {

using motion_lab::HoldTimer;
using motion_lab::Posture;
using tesmera_lib::math::Vector3;

// Accelerometer readings recorded from the server at rest.
const Vector3<double> STANDING(0.00, 0.01, 9.81);
// Lying face down, gravity shows mostly along -y; on the back, along +y.
const Vector3<double> ON_THE_FRONT(-0.00, -9.79, -0.65);
const Vector3<double> ON_THE_BACK(0.00, 9.70, -1.49);

// Tilt is the angle between the reading and +z. A small y in STANDING gives about 0.06 degrees, a
// reading mostly along -y with a little -z gives 93.8, and a pure -z reading gives 180.
TEST(PostureTest, TiltIsTheAngleOfTheReadingFromTheTorsosAxis) {
    EXPECT_NEAR(Posture::tiltDegrees(STANDING), 0.06, 0.01);
    EXPECT_NEAR(Posture::tiltDegrees(ON_THE_FRONT), 93.8, 0.1);
    EXPECT_NEAR(Posture::tiltDegrees(Vector3<double>(0.0, 0.0, -9.81)), 180.0, 1e-9);
    // A barely nonzero reading straight up must give exactly 0, not a value blown up by the tiny
    // magnitude.
    EXPECT_EQ(Posture::tiltDegrees(Vector3<double>(0.0, 0.0, 0.01)), 0.0) << "the reading of the first message";
}

// The sign follows -y: STANDING's +0.01 in y gives a small negative pitch, the front reading's
// -9.79 gives +93.8, and the back reading's +9.70 gives -98.7.
TEST(PostureTest, PitchIsPositiveLeaningForward) {
    EXPECT_NEAR(Posture::pitchDegrees(STANDING), -0.06, 0.01);
    EXPECT_NEAR(Posture::pitchDegrees(ON_THE_FRONT), 93.8, 0.1);
    EXPECT_NEAR(Posture::pitchDegrees(ON_THE_BACK), -98.7, 0.1);
    EXPECT_EQ(Posture::pitchDegrees(Vector3<double>(0.0, 0.0, 0.01)), 0.0);
}

struct HeightCase {
    double head;
    double tilt;
    bool fallen;
    bool upright;
};

class PostureHeightTest : public ::testing::TestWithParam<HeightCase> {};

// The cases leave ground that is neither fallen nor upright. A tilt of 25 is still upright while
// 45 is neither and 70 is fallen, and a head at 0.35 is neither while 0.25 is fallen even at zero
// tilt.
TEST_P(PostureHeightTest, FallenAndUprightLeaveAGapBetweenThem) {
    const HeightCase &c = GetParam();
    EXPECT_EQ(Posture::isFallen(c.head, c.tilt), c.fallen);
    EXPECT_EQ(Posture::isUpright(c.head, c.tilt), c.upright);
}

INSTANTIATE_TEST_SUITE_P(Heads, PostureHeightTest,
                         ::testing::Values(HeightCase{0.51, 0.0, false, true},  // standing
                                           HeightCase{0.49, 25.0, false, true}, // walking, leaning
                                           HeightCase{0.51, 45.0, false, false}, // tipping over
                                           HeightCase{0.51, 70.0, true, false},  // tipped over, still high
                                           HeightCase{0.35, 10.0, false, false}, // crouching through a motion
                                           HeightCase{0.19, 93.9, true, false},  // lying on the front
                                           HeightCase{0.25, 0.0, true, false}));

// The dominant axis picks the answer: -y means front, +y means back, x means side, and z means
// upright.
TEST(PostureTest, LyingSideFollowsTheForwardAxis) {
    EXPECT_EQ(Posture::lyingSide(ON_THE_FRONT), "front");
    EXPECT_EQ(Posture::lyingSide(ON_THE_BACK), "back");
    EXPECT_EQ(Posture::lyingSide(Vector3<double>(9.6, 1.0, 2.0)), "side");
    EXPECT_EQ(Posture::lyingSide(STANDING), "upright");
}

// A run starts at the first true update. heldFor(now) is now minus that start. A false update, or
// reset, ends the run, so heldFor gives 0 and since() gives nothing. The run after 2.0 gives 2.7 -
// 2.0 = 0.7.
TEST(HoldTimerTest, CountsOnlyAnUnbrokenRun) {
    HoldTimer timer;
    timer.update(1.0, true);
    timer.update(1.5, true);
    EXPECT_DOUBLE_EQ(timer.heldFor(1.5), 0.5);
    EXPECT_EQ(timer.since(), 1.0);
    timer.update(1.6, false);
    EXPECT_EQ(timer.heldFor(1.6), 0.0);
    EXPECT_FALSE(timer.since());
    timer.update(2.0, true);
    EXPECT_DOUBLE_EQ(timer.heldFor(2.7), 0.7) << "the run starts again";
    timer.reset();
    EXPECT_EQ(timer.heldFor(3.0), 0.0);
}

} // namespace
