/*
 * Checks how KickBehavior places the robot for a far kick and how it moves through its states:
 * APPROACH, CIRCLE, FINE_POSITIONING and KICK. It also checks what each state requests. Walks come
 * from the factory's NavigateToBall, NavigatePosition or CircleBall, and the kick is a keyframe.
 * The fixture reuses one behaviour across behaveFrom calls, so tests can follow its hysteresis and
 * its timed hold. Cases that need no history build a fresh factory each time. The expected kick
 * pose is computed independently in KickGeometry from the KickPlacement constants.
 */
#include "decision_making/behavior/KickBehavior.h"

#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "control/KeyframeRequest.h"
#include "representations/PlayMode.h"
#include "control/keyframe/KeyframeType.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/kick_behavior/KeyframeKicks.h"

namespace decision_making {
namespace behavior {
namespace {

using kick_behavior::KickPlacement;
using representations::RelativePlayMode;
using testing::BehaviorScene;
using testing::degrees;
using testing::walkOf;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// Gives null for a request that is not a KeyframeRequest, and for a null request.
std::shared_ptr<control::KeyframeRequest> keyframeOf(const std::shared_ptr<control::MovementRequest> &request) {
    return std::dynamic_pointer_cast<control::KeyframeRequest>(request);
}

// Ball at the origin, target 5 m ahead in x: the far kick's pose for the
// scene's player (number 7, type 2), worked out here from the lab placement
// rather than taken from the behaviour.
struct KickGeometry {
    // Members are initialised in declaration order, so heading and behind have to stay above
    // kickPose, which is built from them.
    double heading = KickPlacement::FAR_KICK_DEVIATION;
    Vector2<double> behind = KickPlacement::OTHER_TYPES_FAR_KICK_BEHIND_BALL;
    // Rotates the behind-the-ball offset by the kick's heading to get the pose relative to the
    // ball at the origin.
    Vector2<double> kickPose{behind.x * std::cos(heading) - behind.y * std::sin(heading),
                             behind.x * std::sin(heading) + behind.y * std::cos(heading)};
    // 0.75 x 0.19 m would put the feet through the ball.
    double radius = KickBehavior::MIN_CIRCLE_RADIUS;

    // On the line from the ball through the kick pose, this far beyond it.
    Pose2D onKickSide(double beyond, double headingError) const {
        // The scale puts the returned point |kickPose| + beyond from the ball along the same ray.
        // Heading error only turns the robot; it does not move the point.
        const double scale = 1.0 + beyond / kickPose.abs();
        return Pose2D(heading + headingError, kickPose.x * scale, kickPose.y * scale);
    }
};

class KickBehaviorTest : public ::testing::Test {
protected:
    void SetUp() override { scene.ball(0, 0); }

    // The target is set again on every call, and the same behaviour object is used each time, so
    // state from earlier calls in a test persists.
    KickBehavior &behaveFrom(const Pose2D &self) {
        scene.self(self.translationX, self.translationY, self.psi);
        kick.setTarget(Vector2<double>(5, 0));
        kick.behave(scene.models());
        return kick;
    }

    BehaviorScene scene;
    BehaviorFactory factory;
    KickBehavior &kick = factory.getKickBehavior();
    KickGeometry geometry;
};

TEST_F(KickBehaviorTest, StandsWhereTheFarKickSendsTheBallToTheTarget) {
    // The robot is 3 m from the ball at (0, −3), far enough that only the desired pose is checked,
    // not the state.
    behaveFrom(Pose2D(0, -3, 0));
    EXPECT_NEAR(kick.getDesiredPose().translationX, geometry.kickPose.x, 1e-12);
    EXPECT_NEAR(kick.getDesiredPose().translationY, geometry.kickPose.y, 1e-12);
    EXPECT_NEAR(kick.getDesiredPose().psi, geometry.heading, 1e-12);
    EXPECT_TRUE(std::dynamic_pointer_cast<kick_behavior::BestKick>(kick.getCurrentKick()));
    // The circle is rebuilt round the kick's distance, not the factory's 0.2 m.
    EXPECT_NEAR(factory.getCircleBall().getRadius(), geometry.radius, 1e-12);
}

// Player 10 gets one placement, and players 4 and 7 get the other. Only lengths are compared,
// because the heading's rotation leaves a length unchanged.
TEST(KickBehaviorBodyTest, PlacesTheFarKickForTheBodyOfThePlayersNumber) {
    struct Case {
        int number;
        const Vector2<double> &behind;
    };
    const Case cases[] = {
        {10, KickPlacement::FAR_KICK_BEHIND_BALL},
        {4, KickPlacement::OTHER_TYPES_FAR_KICK_BEHIND_BALL},
        {7, KickPlacement::OTHER_TYPES_FAR_KICK_BEHIND_BALL},
    };
    for (const Case &c : cases) {
        BehaviorScene scene(c.number);
        scene.ball(0, 0);
        scene.self(-3, 0, 0);
        BehaviorFactory factory;
        KickBehavior &kick = factory.getKickBehavior();
        kick.setTarget(Vector2<double>(5, 0));
        kick.behave(scene.models());
        EXPECT_NEAR(kick.getRelativeKickPosition().abs(), c.behind.abs(), 1e-12) << "player " << c.number;
    }
}

// A fresh factory per case removes any hysteresis or hold. The cases bracket the kick's limits: a
// heading error of 9° kicks and 11° does not, and a distance of 0.05 m kicks and 0.07 m does not.
// At 0.55 m off, the robot fine-positions rather than circles.
TEST_F(KickBehaviorTest, ChoosesTheStateFromDistanceBearingAndHeading) {
    struct Case {
        const char *label;
        Pose2D self;
        int state;
    };
    const Case cases[] = {
        {"1 m behind the kick pose", {0, -1.2, -0.08}, KickBehavior::APPROACH},
        {"0.5 m away in front of the ball", {0, 0.3, 0}, KickBehavior::CIRCLE},
        {"on the pose, heading 9 degrees off", geometry.onKickSide(0, degrees(9)), KickBehavior::KICK},
        {"0.05 m off, heading 9 degrees off", geometry.onKickSide(0.05, degrees(-9)), KickBehavior::KICK},
        {"on the pose, heading 11 degrees off", geometry.onKickSide(0, degrees(11)), KickBehavior::FINE_POSITIONING},
        {"0.07 m off, heading right", geometry.onKickSide(0.07, 0), KickBehavior::FINE_POSITIONING},
        {"0.55 m off, heading 5 degrees off", geometry.onKickSide(0.55, degrees(5)), KickBehavior::FINE_POSITIONING},
    };
    for (const Case &c : cases) {
        BehaviorFactory fresh;
        KickBehavior &behaviour = fresh.getKickBehavior();
        scene.self(c.self.translationX, c.self.translationY, c.self.psi);
        behaviour.setTarget(Vector2<double>(5, 0));
        behaviour.behave(scene.models());
        EXPECT_EQ(behaviour.getState(), c.state) << c.label;
        const auto request = behaviour.getMovementRequest();
        ASSERT_TRUE(request) << c.label;
        if (c.state == KickBehavior::KICK) {
            auto keyframe = keyframeOf(request);
            ASSERT_TRUE(keyframe) << c.label;
            // For this geometry the kick uses the left leg, not mirrored.
            EXPECT_EQ(keyframe->getName(), control::keyframe::KeyframeType::KICK_LEFT_LEG) << c.label;
            EXPECT_FALSE(keyframe->isInverted()) << c.label;
        } else {
            auto walk = walkOf(request);
            ASSERT_TRUE(walk) << c.label;
            // Walk requests use CIRCLE mode exactly when the state is CIRCLE.
            EXPECT_EQ(walk->getWalkMode() == control::WalkMode::CIRCLE, c.state == KickBehavior::CIRCLE) << c.label;
        }
    }
}

TEST_F(KickBehaviorTest, ApproachesABallAheadDirectlyAndPassesOneBehindOnItsOwnSide) {
    // This robot is 1.2 m behind and roughly facing the ball, so it walks straight at it through
    // NavigateToBall.
    behaveFrom(Pose2D(0, -1.2, -0.08));
    EXPECT_EQ(kick.getState(), KickBehavior::APPROACH);
    EXPECT_EQ(kick.getMovementRequest(), factory.getNavigateToBall().getMovementRequest());

    for (double side : {1.0, -1.0}) {
        // Here the robot stands 1 m past the ball, facing back at it, 0.3 m to one side. It is
        // sent to a point beside the ball on its own side, at 1.3 × radius, turned toward the
        // ball.
        behaveFrom(Pose2D(degrees(180), 1.0, 0.3 * side));
        EXPECT_EQ(kick.getState(), KickBehavior::APPROACH);
        const Pose2D &target = factory.getNavigatePosition().getTarget();
        EXPECT_NEAR(target.translationX, 0.0, 1e-12);
        EXPECT_NEAR(target.translationY, side * 1.3 * geometry.radius, 1e-12) << side;
        EXPECT_NEAR(target.psi, std::atan2(-0.3 * side, -1.0), 1e-12) << "facing the ball";
        EXPECT_EQ(kick.getMovementRequest(), factory.getNavigatePosition().getMovementRequest());
        ASSERT_TRUE(walkOf(kick.getMovementRequest()));
    }
}

// 0.1 m to the side of the line through the ball and the kick pose the
// bearing is about 0.2 rad off: a robot still circling circles on, one
// already fine positioning keeps walking onto the pose.
TEST_F(KickBehaviorTest, FinePositioningIsNotSentBackToCirclingByTheBearing) {
    // This point is shifted 0.1 m to the left of the ray through the kick pose, using the normal
    // (−sin h, cos h), with the heading 2° off.
    const Pose2D aside(geometry.heading + degrees(2), geometry.onKickSide(0.3, 0).translationX - 0.1 * std::sin(geometry.heading),
                       geometry.onKickSide(0.3, 0).translationY + 0.1 * std::cos(geometry.heading));
    // Starting with no history, this pose leads to circling.
    KickBehavior &circling = behaveFrom(aside);
    EXPECT_EQ(circling.getState(), KickBehavior::CIRCLE);

    behaveFrom(geometry.onKickSide(0.3, degrees(2)));
    ASSERT_EQ(kick.getState(), KickBehavior::FINE_POSITIONING);
    // Once fine-positioning, the same pose stays in FINE_POSITIONING.
    behaveFrom(aside);
    EXPECT_EQ(kick.getState(), KickBehavior::FINE_POSITIONING);
    EXPECT_EQ(kick.getMovementRequest(), factory.getNavigatePosition().getMovementRequest());
    // Within 0.04 m the robot kicks.
    behaveFrom(geometry.onKickSide(0.04, 0));
    EXPECT_EQ(kick.getState(), KickBehavior::KICK);
}

// The walk finishes its step before a kick starts: the kick is asked for
// on, through the estimates' jitter, until the ball moves or a second ends.
TEST_F(KickBehaviorTest, HoldsTheKickForASecondOrUntilTheBallMoves) {
    // This pose is 0.3 m off with 20° of heading error, well outside the kick limits, and stands
    // for jittery estimates.
    const Pose2D jittered = geometry.onKickSide(0.3, degrees(20));
    scene.time(10.0);
    behaveFrom(geometry.onKickSide(0, 0));
    ASSERT_EQ(kick.getState(), KickBehavior::KICK);
    scene.time(10.98);
    behaveFrom(jittered);
    // At 0.98 s after the kick started, the kick is still held.
    EXPECT_EQ(kick.getState(), KickBehavior::KICK);
    EXPECT_TRUE(keyframeOf(kick.getMovementRequest()));
    scene.time(11.0);
    behaveFrom(jittered);
    // At exactly 1.0 s, the hold has ended and the jittered pose decides the state.
    EXPECT_EQ(kick.getState(), KickBehavior::FINE_POSITIONING) << "held for a second only";

    scene.time(20.0);
    behaveFrom(geometry.onKickSide(0, 0));
    ASSERT_EQ(kick.getState(), KickBehavior::KICK);
    // The ball has moved 0.12 m, which ends the hold before a second has passed.
    scene.time(20.1).ball(0.0, 0.12);
    behaveFrom(geometry.onKickSide(0, 0));
    EXPECT_NE(kick.getState(), KickBehavior::KICK) << "the ball moved: the kick was played";
}

TEST_F(KickBehaviorTest, WaitsOutTheServersPauseAtTheStartOfOurSetPieces) {
    struct Case {
        int playMode;
        bool waits;
    };
    // Every own set piece except kick-off waits; kick-off and PLAY_ON kick at once.
    const Case cases[] = {
        {RelativePlayMode::OWN_KICK_IN, true},  {RelativePlayMode::OWN_CORNER_KICK, true},
        {RelativePlayMode::OWN_GOAL_KICK, true}, {RelativePlayMode::OWN_FREE_KICK, true},
        {RelativePlayMode::OWN_DIRECT_FREE_KICK, true}, {RelativePlayMode::OWN_KICK_OFF, false},
        {RelativePlayMode::PLAY_ON, false},
    };
    for (const Case &c : cases) {
        BehaviorScene onPose;
        BehaviorFactory own;
        KickBehavior &taker = own.getKickBehavior();
        taker.setTarget(Vector2<double>(5, 0));
        const Pose2D pose = geometry.onKickSide(0, 0);
        // The play mode is set while the clock reads 10.0, and the pause is counted from that
        // time.
        onPose.ball(0, 0).self(pose.translationX, pose.translationY, pose.psi).time(10.0).playMode(c.playMode);
        onPose.time(10.5);
        taker.behave(onPose.models());
        EXPECT_EQ(taker.getState(), c.waits ? KickBehavior::FINE_POSITIONING : KickBehavior::KICK) << c.playMode;
        // While waiting, the robot requests a walk rather than a keyframe.
        EXPECT_EQ(keyframeOf(taker.getMovementRequest()) == nullptr, c.waits) << c.playMode;
        // This is one cycle past the pause, after which every case kicks.
        onPose.time(10.0 + KickBehavior::SET_PIECE_PAUSE + 0.02); // the next cycle
        taker.behave(onPose.models());
        EXPECT_EQ(taker.getState(), KickBehavior::KICK) << c.playMode;
    }
}

// Holds for a walk whose three velocity components are all finite, or for any keyframe request. A
// null request gives false.
bool isFiniteRequest(const std::shared_ptr<control::MovementRequest> &request) {
    if (auto walk = walkOf(request)) {
        const Pose2D &v = walk->getVelocity();
        return std::isfinite(v.psi) && std::isfinite(v.translationX) && std::isfinite(v.translationY);
    }
    return keyframeOf(request) != nullptr;
}

TEST_F(KickBehaviorTest, DegenerateGeometryGivesAFiniteRequestOrNone) {
    struct Case {
        const char *label;
        Pose2D self;
        Vector2<double> ball;
        Vector2<double> target;
        bool requests;
    };
    // Ball on target, and robot on ball, still give a finite request. An unknown own pose, or a
    // target that is not finite, gives no request.
    const Case cases[] = {
        {"ball on the target", {0, -1, 0.5}, {0, 0}, {0, 0}, true},
        {"ball on the target, robot near", {0, -0.3, 0}, {0, 0}, {0, 0}, true},
        {"robot on the ball", {0, 0, 0}, {0, 0}, {5, 0}, true},
        {"robot on the ball and the target", {0, 0, 0}, {0, 0}, {0, 0}, true},
        {"own pose unknown", {NAN, -1, 0}, {0, 0}, {5, 0}, false},
        {"target not finite", {0, -1, 0}, {0, 0}, {INFINITY, 0}, false},
    };
    for (const Case &c : cases) {
        BehaviorFactory fresh;
        KickBehavior &behaviour = fresh.getKickBehavior();
        scene.ball(c.ball.x, c.ball.y).self(c.self.translationX, c.self.translationY, c.self.psi);
        behaviour.setTarget(c.target);
        behaviour.behave(scene.models());
        EXPECT_EQ(static_cast<bool>(behaviour.getMovementRequest()), c.requests) << c.label;
        // Finiteness is checked only when a request is expected.
        if (c.requests) {
            EXPECT_TRUE(isFiniteRequest(behaviour.getMovementRequest())) << c.label;
        }
    }
    // On the ball the robot has no bearing: it circles, which backs it off.
    behaveFrom(Pose2D(0, 0, 0));
    EXPECT_EQ(kick.getState(), KickBehavior::CIRCLE);
}

} // namespace
} // namespace behavior
} // namespace decision_making
