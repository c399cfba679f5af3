/*
 * Checks FarKickReceiver's two static helpers and its update call. landingPoint gives the point
 * where a kick from the ball toward a target is expected to stop. kickerOf gives the number of the
 * teammate taking the ball, or 0 when there is none. update returns whether the player whose
 * number it is given should run to the landing point, and writes that point into its
 * out-parameter. The fixture reuses one receiver across calls while it moves teammates, the ball
 * and the clock. This lets the tests exercise the state update keeps between calls: who was
 * chosen, and which landing point is being held.
 */
#include "decision_making/behavior/FarKickReceiver.h"

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using tesmera_lib::math::Vector2;

// The point lies 6 m from the ball along the line to the target. The slant case gives (8, 6) / 10
// × 6 = (4.8, 3.6). A target only 5 m away, such as (3, 4), is used as it is. A point past a goal
// line or touch line is pulled back to 0.5 m inside it, giving x 14.5 or y 9.5.
TEST(FarKickReceiver, LandingPointLiesAlongTheKickInsideTheField) {
    struct Case {
        const char *label;
        double ballX, ballY, targetX, targetY;
        double x, y;
    };
    const Case cases[] = {
        {"straight at the goal: 6 m on", 0, 0, 15, 0, 6, 0},
        {"at a slant: 6 m along the line", 0, 0, 8, 6, 4.8, 3.6},
        {"target nearer than 6 m: the target", 0, 0, 3, 4, 3, 4},
        {"past the goal line: 0.5 m inside it", 12, 0, 22, 0, 14.5, 0},
        {"past the touch line: 0.5 m inside it", 0, 7, 0, 15, 0, 9.5},
    };
    for (const Case &c : cases) {
        const Vector2<double> point =
            FarKickReceiver::landingPoint(Vector2<double>(c.ballX, c.ballY), Vector2<double>(c.targetX, c.targetY));
        EXPECT_NEAR(c.x, point.x, 1e-9) << c.label;
        EXPECT_NEAR(c.y, point.y, 1e-9) << c.label;
    }
}

TEST(FarKickReceiver, TheKickerIsTheUprightTeammateGoingForTheBall) {
    struct Case {
        const char *label;
        double teammateX;
        bool fallen;
        int kicker;
    };
    const Case cases[] = {
        {"at the ball", -0.5, false, 9},
        {"walking up to it", -4.0, false, 9},
        {"fallen at the ball", -0.5, true, 0},
    };
    for (const Case &c : cases) {
        // The scene's own player is number 10, and teammate 9 is placed on the x axis at varying
        // distances from the ball.
        BehaviorScene scene(10);
        scene.playMode(representations::RelativePlayMode::PLAY_ON).self(-5, 3, 0).ball(0, 0);
        scene.teammate(9, c.teammateX, 0, c.fallen);
        // Being upright matters: the same teammate lying at the ball gives 0, which means nobody
        // is taking it.
        EXPECT_EQ(c.kicker, FarKickReceiver::kickerOf(scene.world(), 10)) << c.label;
    }
}

// Player 10 behind the ball, player 9 at it, about to kick at (15, 0): the
// ball will stop at (6, 0).
class FarKickReceiverScene : public ::testing::Test {
protected:
    FarKickReceiverScene() : scene(10) {
        scene.playMode(representations::RelativePlayMode::PLAY_ON).time(100).self(2, 3, 0).ball(0, 0);
        scene.teammate(9, -0.3, 0);
    }

    bool update() {
        // kickerOf is re-run on every call, so moving or felling teammate 9 in a test changes the
        // kicker that update sees.
        return receiver.update(scene.world(), 10, FarKickReceiver::kickerOf(scene.world(), 10), Vector2<double>(15, 0),
                               point);
    }

    BehaviorScene scene;
    FarKickReceiver receiver;
    Vector2<double> point;
};

TEST_F(FarKickReceiverScene, TheNearestToTheLandingPointGoes) {
    // Player 10 at (2, 3) is 5 m from the point (6, 0), and player 6 is about 9.2 m from it.
    // Players 1 and 7 are both nearer, about 1.1 m and 0.7 m, but update passes them over.
    scene.teammate(6, -3, -2).teammate(1, 5, 0.5).teammate(7, 5.5, -0.5);
    ASSERT_TRUE(update()) << "the goalkeeper and a dribbler nearer the point do not count";
    EXPECT_DOUBLE_EQ(6.0, point.x);
    EXPECT_DOUBLE_EQ(0.0, point.y);

    // The same positions seen from player 6: player 10 is the nearer one, so player 6 does not go.
    BehaviorScene other(6);
    other.playMode(representations::RelativePlayMode::PLAY_ON).time(100).self(-3, -2, 0).ball(0, 0);
    other.teammate(9, -0.3, 0).teammate(10, 2, 3);
    FarKickReceiver second;
    EXPECT_FALSE(second.update(other.world(), 6, 9, Vector2<double>(15, 0), point)) << "player 10 is nearer";

    BehaviorScene dribbler(7);
    dribbler.playMode(representations::RelativePlayMode::PLAY_ON).time(100).self(5.5, 0, 0).ball(0, 0);
    dribbler.teammate(9, -0.3, 0).teammate(10, 2, 3);
    FarKickReceiver third;
    // Player 7 is refused even when it stands 0.5 m from the point, with no other candidate
    // nearer.
    EXPECT_FALSE(third.update(dribbler.world(), 7, 9, Vector2<double>(15, 0), point)) << "a dribbler never receives";
}

TEST_F(FarKickReceiverScene, NoTargetNoReceiver) {
    Vector2<double> unused;
    // With no target there is no landing point, so nobody is sent.
    EXPECT_FALSE(receiver.update(scene.world(), 10, 9, std::nullopt, unused)) << "the kicker keeps the ball";
    // A kicker number of 0 also yields false.
    EXPECT_FALSE(receiver.update(scene.world(), 10, 0, Vector2<double>(15, 0), unused)) << "nobody at the ball";
}

TEST_F(FarKickReceiverScene, TheReceiverGivesWayOnlyToAClearlyNearerPlayer) {
    // This first call makes player 10 the receiver, and the margin only applies once someone is
    // already chosen.
    ASSERT_TRUE(update());
    // Player 6 0.5 m nearer the point than player 10 (5 m off it).
    scene.teammate(6, 6 - 4.5, 0);
    EXPECT_TRUE(update()) << "within the switch margin";
    // Player 6 is now 3.5 m off the point against player 10's 5 m. Being 1.5 m nearer is enough to
    // make player 10 stop.
    scene.teammate(6, 6 - 3.5, 0);
    EXPECT_FALSE(update()) << "1.5 m nearer";
}

TEST_F(FarKickReceiverScene, GoesAheadWhileTheKickerWalksUpToTheBall) {
    // The kicker is now 4 m behind the ball, yet it is still the kicker, and the point stays (6,
    // 0).
    scene.teammate(9, -4, 0);
    ASSERT_TRUE(update());
    EXPECT_DOUBLE_EQ(6.0, point.x);
}

TEST_F(FarKickReceiverScene, KeepsTheLandingPointWhileTheKickIsUnderWay) {
    // This call stores the landing point computed at time 100.
    ASSERT_TRUE(update());
    // The kick: the ball rolls on, 3 m from the kicker, still upright.
    scene.time(100.5).ball(3, 0);
    // If the point were recomputed from the ball's new place at (3, 0), it would be 6 m further
    // on, at (9, 0).
    ASSERT_TRUE(update());
    EXPECT_DOUBLE_EQ(6.0, point.x) << "not the rolling ball's own landing point, 9 m";
    // The kicker on the ground.
    scene.time(101).ball(5, 0).teammate(9, -0.3, 0, true);
    // The kicker has fallen, which would make kickerOf give 0, but the held point is still
    // returned.
    ASSERT_TRUE(update());
    EXPECT_DOUBLE_EQ(6.0, point.x);
    // The clock is now 0.5 s past HOLD, counted from time 100 when the point was stored.
    scene.time(100 + FarKickReceiver::HOLD + 0.5).ball(5.5, 0);
    EXPECT_FALSE(update()) << "held no longer than HOLD";
}

} // namespace
} // namespace behavior
} // namespace decision_making
