/*
 * Tests DeadBallBehavior, which sends a player to a capped formation place, lets the player at the
 * ball kick or form a barrier, or hands over to beaming, depending on the play mode. The behaviour
 * is taken from a BehaviorFactory, so it shares that factory's kick, navigate and beam behaviours.
 * The tests run behave and compare its requests by pointer with those of the sub-behaviour that
 * should have produced them. The static capX is tested on its own.
 */
#include "decision_making/behavior/set_play/DeadBallBehavior.h"

#include <gtest/gtest.h>

#include "SetPlayScene.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {
namespace {

using representations::RelativePlayMode;
using testing::SetPlayScene;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// The formation files shipped in the source tree, so the expected places are the ones the game
// loads.
const char *const SHIPPED_FORMATIONS = TESMERA_SOURCE_DIR "/configuration/core/formation/";

TEST(DeadBallBehavior, MidfieldersAndForwardsStayBehindTheCap) {
    struct Case {
        int number;
        double x;
        double limit;
        double capped;
    };
    // Numbers 1 and 5 stay at 4 whatever the limit; 6 and 8 end 2.3 below the limit and 9 and 11
    // end 1.5 below it; a place already behind that, such as 8 at -5 or 10 at -3 with limit -1, is
    // kept.
    for (const Case &c : {Case{1, 4.0, 0.0, 4.0}, Case{5, 4.0, -1.0, 4.0}, Case{6, 4.0, 0.0, -2.3},
                          Case{8, -1.0, -1.0, -3.3}, Case{8, -5.0, 0.0, -5.0}, Case{9, 4.0, 0.0, -1.5},
                          Case{11, -2.0, -1.0, -2.5}, Case{10, -3.0, -1.0, -3.0}}) {
        EXPECT_DOUBLE_EQ(DeadBallBehavior::capX(c.number, c.x, c.limit), c.capped)
            << "player " << c.number << " at " << c.x << ", limit " << c.limit;
    }
}

// A player away from the ball: the formation place with x capped, at 0 for
// our kick-off and game over, at -1 for theirs.
TEST(DeadBallBehavior, AwayFromTheBallKickOffAndGameOverPlacesAreCappedFormationPlaces) {
    // The place is computed from the same scene the behaviour sees, so the test checks the capping
    // and not the formation itself.
    positioning::DelaunayPositioning formations(SHIPPED_FORMATIONS);
    struct Case {
        int playMode;
        double limit;
    };
    for (const Case &c : {Case{RelativePlayMode::OWN_KICK_OFF, 0.0}, Case{RelativePlayMode::OPPONENT_KICK_OFF, -1.0},
                          Case{RelativePlayMode::GAME_OVER, 0.0}}) {
        for (int number : {3, 7, 9, 11}) {
            SetPlayScene scene(number, c.playMode);
            // The own player stands at (-8, 4), far from the ball at the origin, while a teammate
            // at (2, -0.3) is almost on it.
            scene.ball(0, 0).self(-8, 4).teammate(2, -0.3, 0);
            const Pose2D place = formations.getAgentPosition(scene.models());
            BehaviorFactory factory;
            DeadBallBehavior &deadBall = factory.getDeadBallBehavior();
            deadBall.behave(scene.models());
            // Equal pointers show that the dead-ball request is the navigate behaviour's own
            // request object.
            EXPECT_EQ(deadBall.getMovementRequest(), factory.getNavigatePosition().getMovementRequest());
            ASSERT_TRUE(deadBall.getMovementRequest());
            const Pose2D &target = factory.getNavigatePosition().getTarget();
            EXPECT_DOUBLE_EQ(target.translationX, DeadBallBehavior::capX(number, place.translationX, c.limit))
                << "player " << number << ", mode " << c.playMode;
            EXPECT_DOUBLE_EQ(target.translationY, place.translationY);
            // For numbers 9 and 11 the target ends at least 1.5 behind the limit.
            if (number >= 9) {
                EXPECT_LE(target.translationX, c.limit - 1.5) << "player " << number << ", mode " << c.playMode;
            }
        }
    }
}

// Player 7 at (1, 2.5) is next to the ball at (2, 3) with nobody else staged. Our kick-off aims at
// (15, -5), our other kicks at the goal centre (15, 0). Their kick-in and free kick give a barrier
// BARRIER_DISTANCE from the ball toward our goal at (-15, 0). Before kick-off and after our goal
// it beams, and in play-on and our direct free kick it asks for nothing.
TEST(DeadBallBehavior, TheClosestPlayersPartByPlayMode) {
    enum Output { KICK, BARRIER, BEAM, NOTHING };
    struct Case {
        int playMode;
        Output output;
        Vector2<double> kickTarget;
    };
    const Vector2<double> ball(2.0, 3.0);
    for (const Case &c : {Case{RelativePlayMode::OWN_KICK_OFF, KICK, {15, -5}},
                          Case{RelativePlayMode::OWN_KICK_IN, KICK, {15, 0}},
                          Case{RelativePlayMode::OWN_CORNER_KICK, KICK, {15, 0}},
                          Case{RelativePlayMode::OWN_FREE_KICK, KICK, {15, 0}},
                          Case{RelativePlayMode::OPPONENT_KICK_IN, BARRIER, {}},
                          Case{RelativePlayMode::OPPONENT_FREE_KICK, BARRIER, {}},
                          Case{RelativePlayMode::BEFORE_KICK_OFF, BEAM, {}},
                          Case{RelativePlayMode::OWN_GOAL, BEAM, {}},
                          Case{RelativePlayMode::PLAY_ON, NOTHING, {}},
                          Case{RelativePlayMode::OWN_DIRECT_FREE_KICK, NOTHING, {}}}) {
        SetPlayScene scene(7, c.playMode);
        scene.ball(ball.x, ball.y).self(1, 2.5);
        BehaviorFactory factory;
        DeadBallBehavior &deadBall = factory.getDeadBallBehavior();
        deadBall.behave(scene.models());
        EXPECT_EQ(static_cast<bool>(deadBall.getBeamRequest()), c.output == BEAM) << "mode " << c.playMode;
        switch (c.output) {
        case KICK:
            EXPECT_EQ(deadBall.getMovementRequest(), factory.getKickBehavior().getMovementRequest());
            EXPECT_EQ(factory.getKickBehavior().getTarget(), c.kickTarget) << "mode " << c.playMode;
            break;
        case BARRIER: {
            EXPECT_EQ(deadBall.getMovementRequest(), factory.getNavigatePosition().getMovementRequest());
            const Pose2D expected = SetPlay::pointTowardGoal(ball, {-15, 0}, SetPlay::BARRIER_DISTANCE);
            EXPECT_DOUBLE_EQ(factory.getNavigatePosition().getTarget().translationX, expected.translationX);
            EXPECT_DOUBLE_EQ(factory.getNavigatePosition().getTarget().translationY, expected.translationY);
            break;
        }
        case BEAM:
            EXPECT_EQ(deadBall.getBeamRequest(), factory.getBeamBehavior().getBeamRequest());
            EXPECT_FALSE(deadBall.getMovementRequest());
            break;
        case NOTHING:
            EXPECT_FALSE(deadBall.getMovementRequest()) << "mode " << c.playMode;
            break;
        }
        // Kicking and standing in a barrier must both leave a movement request.
        if (c.output != NOTHING && c.output != BEAM) {
            EXPECT_TRUE(deadBall.getMovementRequest()) << "mode " << c.playMode;
        }
    }
}

// The same behaviour object runs twice: the beam request from before kick-off must be gone once
// the mode turns to our kick-off.
TEST(DeadBallBehavior, TheBeamRequestEndsWithTheBeamingModes) {
    SetPlayScene scene(4, RelativePlayMode::BEFORE_KICK_OFF);
    scene.ball(0, 0).self(-6, -2);
    BehaviorFactory factory;
    DeadBallBehavior &deadBall = factory.getDeadBallBehavior();
    deadBall.behave(scene.models());
    ASSERT_TRUE(deadBall.getBeamRequest());
    scene.playMode(RelativePlayMode::OWN_KICK_OFF);
    deadBall.behave(scene.models());
    EXPECT_FALSE(deadBall.getBeamRequest());
}

} // namespace
} // namespace behavior
} // namespace decision_making
