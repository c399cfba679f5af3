/*
 * Tests how CircleBall brings the robot round the ball to a pose 0.2 m behind it, facing the
 * dribble direction. The cases cover the pose itself, the ±30° bearing window in which it closes
 * in, and approaching from far versus walking round from the side. They also cover stretching a
 * slow command to a minimum speed, and the case of a non-finite own pose.
 */
#include "decision_making/behavior/CircleBall.h"

#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::degrees;
using testing::walkOf;
using tesmera_lib::math::Pose2D;

TEST(CircleBall, ThePoseBehindTheBallLooksAlongTheDribbleDirection) {
    CircleBall circle;
    circle.setDribbleDirection(degrees(90));
    // Pose2D takes (psi, x, y): the ball is at (1, 2). Stepping back 0.2 m against 90° gives (1 −
    // 0.2·cos 90°, 2 − 0.2·sin 90°) = (1, 1.8).
    const Pose2D pose = circle.getCircleBallPose(Pose2D(0, 1, 2));
    EXPECT_NEAR(pose.translationX, 1.0, 1e-12);
    EXPECT_NEAR(pose.translationY, 1.8, 1e-12);
    EXPECT_NEAR(pose.psi, degrees(90), 1e-12);
}

// Robot at the origin, ball 0.3 m away at the given bearing: it closes in
// only while the ball lies within 30 degrees of its heading, on either side.
TEST(CircleBall, ClosesInOnlyWithTheBallInTheWindowOnEitherSide) {
    struct Case {
        double bearingDegrees;
        bool translates;
    };
    // ±20° lie inside the 30° window and ±40° outside it. −120° and 170° check that a ball well
    // behind never triggers a translation.
    for (const Case &c : {Case{0, true}, Case{20, true}, Case{-20, true}, Case{40, false}, Case{-40, false},
                          Case{-120, false}, Case{170, false}}) {
        BehaviorScene scene;
        const double bearing = degrees(c.bearingDegrees);
        scene.ball(0.3 * std::cos(bearing), 0.3 * std::sin(bearing));
        CircleBall circle;
        circle.behave(scene.models());
        auto walk = walkOf(circle.getMovementRequest());
        ASSERT_TRUE(walk) << c.bearingDegrees;
        EXPECT_EQ(walk->getWalkMode(), control::WalkMode::CIRCLE);
        const auto &v = walk->getVelocity();
        // Checks only whether there is any translation at all; its size is not checked here.
        EXPECT_EQ(std::hypot(v.translationX, v.translationY) > 0.0, c.translates) << c.bearingDegrees;
        // At 0° the turn rate must not be positive, so the comparison holds for a ball dead ahead
        // too.
        EXPECT_EQ(v.psi > 0.0, c.bearingDegrees > 0.0) << "turns toward the ball: " << c.bearingDegrees;
    }
}

TEST(CircleBall, ApproachesTheCircleAndWalksRoundToThePoseBehind) {
    struct Case {
        const char *label;
        Pose2D self;
        double forward;  // expected x
        double sideways; // sign of y
    };
    // Ball at the origin, dribble direction +x: the pose behind is (-0.2, 0).
    const Case cases[] = {
        {"far behind: approach, the circle set's forward limit", {0, -1, 0}, 0.3, 0},
        {"on the circle behind: nothing", {0, -0.2, 0}, 0.0, 0},
        {"right of the ball: round to its left", {degrees(90), 0, -0.3}, -1, 1},
        {"left of the ball: round to its right", {degrees(-90), 0, 0.3}, -1, -1},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        scene.ball(0, 0).self(c.self.translationX, c.self.translationY, c.self.psi);
        CircleBall circle;
        circle.behave(scene.models());
        const auto &v = walkOf(circle.getMovementRequest())->getVelocity();
        // In the side rows the robot stands 0.3 m from the ball, 0.1 m outside the 0.2 m circle,
        // so it still creeps forward while walking round.
        if (c.forward >= 0) {
            EXPECT_NEAR(v.translationX, c.forward, 1e-9) << c.label;
        } else {
            EXPECT_GT(v.translationX, 0.0) << c.label << ": 0.1 m outside the circle";
        }
        // Maps y to −1, 0 or 1 with a 1e-9 dead band, so rounding noise on a straight approach
        // still counts as 0.
        EXPECT_EQ((v.translationY > 1e-9) - (v.translationY < -1e-9), c.sideways) << c.label;
    }
}

TEST(CircleBall, AMinimumSpeedStretchesASlowCommand) {
    BehaviorScene scene;
    scene.ball(0.25, 0);
    CircleBall circle;
    // The second argument is the minimum speed. A ball 0.25 m ahead leaves 0.05 m to the circle,
    // and the resulting slow command is scaled up to 0.25 m/s.
    circle.behave(scene.models(), 0.25);
    const auto &v = walkOf(circle.getMovementRequest())->getVelocity();
    EXPECT_NEAR(std::hypot(v.translationX, v.translationY), 0.25, 1e-9) << "0.1 m/s stretched";
    scene.ball(0.2, 0);
    // With the ball 0.2 m ahead the robot is already on the circle. The command is zero and stays
    // zero, since the minimum speed does not stretch an empty command.
    circle.behave(scene.models(), 0.25);
    EXPECT_DOUBLE_EQ(walkOf(circle.getMovementRequest())->getVelocity().translationX, 0.0) << "on the circle";
}

TEST(CircleBall, NoRequestForAPoseThatIsNotFinite) {
    BehaviorScene scene;
    scene.self(NAN, 0, 0);
    CircleBall circle;
    // A NaN x must neither throw nor produce a request built from the non-finite pose.
    EXPECT_NO_THROW(circle.behave(scene.models()));
    EXPECT_FALSE(circle.getMovementRequest());
}

} // namespace
} // namespace behavior
} // namespace decision_making
