#include "decision_making/behavior/FocusBall.h"

#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "decision_making/behavior/HeadLimits.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::degrees;

class FocusBallTest : public ::testing::Test {
protected:
    // The robot at the origin facing +y; a ball seen 0.5 s before `now`.
    void SetUp() override { scene.self(0, 0, degrees(90)); }

    FocusBall &lookAt(double now, double ballX, double ballY) {
        scene.ball(ballX, ballY).ballSeenAt(now - 0.5).time(now);
        focus.behave(scene.models());
        return focus;
    }

    BehaviorScene scene;
    FocusBall focus;
};

TEST_F(FocusBallTest, PointsAtANearFreshBallAndSweepsForAFarOne) {
    lookAt(10.0, 1.0, 0.0);
    ASSERT_EQ(FocusBall::FOCUSING, focus.getMode());
    // The ball lies to the right: 90 degrees clockwise of the gaze, and
    // never above it.
    EXPECT_NEAR(degrees(-90), focus.getLookRequest()->getPan(), 1e-9);
    EXPECT_LE(focus.getLookRequest()->getTilt(), 0.0);
    EXPECT_FALSE(focus.getMovementRequest()) << "it moves the head only";

    lookAt(10.02, 0.0, 2.0);
    EXPECT_EQ(FocusBall::SCANNING, focus.getMode());
    // A stale ball is swept for as well, however near.
    scene.ball(0.0, 1.0).ballSeenAt(8.0).time(10.04);
    focus.behave(scene.models());
    EXPECT_EQ(FocusBall::SCANNING, focus.getMode());
}

// A ball behind the robot lies past the neck's stops: the head turns to the
// nearer stop, and a ball straight behind counts as on the left.
TEST_F(FocusBallTest, ABallBehindIsLookedForAtTheNearerStop) {
    const struct {
        double bearing, pan;
    } cases[] = {{degrees(170), HeadLimits::PAN_LIMIT},
                 {degrees(-170), -HeadLimits::PAN_LIMIT},
                 {degrees(180), HeadLimits::PAN_LIMIT},
                 {degrees(110), degrees(110)}};
    double now = 30.0;
    for (const auto &c : cases) {
        // Facing +y: the field-frame angle of the ball is 90° more.
        const double angle = degrees(90) + c.bearing;
        lookAt(now += 0.02, std::cos(angle), std::sin(angle));
        ASSERT_EQ(FocusBall::FOCUSING, focus.getMode());
        EXPECT_NEAR(c.pan, focus.getLookRequest()->getPan(), 1e-9) << "ball at " << c.bearing;
    }
}

TEST_F(FocusBallTest, SweepsSixtyDegreesEachWayOverTwoSecondsThenStartsOver) {
    const double start = 20.0;
    const struct {
        double s, pan, tilt;
    } sweep[] = {{0.0, 60, 0}, {0.25, 42.43, 30}, {1.0, -60, 0}, {1.5, 0, 0}};
    for (const auto &point : sweep) {
        lookAt(start + point.s, 0.0, 5.0);
        EXPECT_NEAR(degrees(point.pan), focus.getLookRequest()->getPan(), 1e-3) << point.s << " s into the sweep";
        EXPECT_NEAR(degrees(point.tilt), focus.getLookRequest()->getTilt(), 1e-9) << point.s << " s into the sweep";
    }
    // Past 2 s the sweep starts over from +60 degrees.
    lookAt(start + 2.04, 0.0, 5.0);
    lookAt(start + 2.06, 0.0, 5.0);
    EXPECT_NEAR(FocusBall::PAN_AMPLITUDE * std::cos(0.02 * M_PI), focus.getLookRequest()->getPan(), 1e-9);
}

} // namespace
} // namespace behavior
} // namespace decision_making
