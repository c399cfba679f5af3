// Who kicks and who walks where in each set play.
#include <cmath>
#include <functional>
#include <string>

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

// Players sit behind the ball (smaller x) so that no one counts as being on
// the wrong side of it; the own place is the nearer one when self is CLOSEST.
enum Rank { CLOSEST, SECOND };

void placeTwo(SetPlayScene &scene, double ballX, double ballY, Rank self) {
    const Vector2<double> close(ballX - 1.0, ballY - 0.5 * (ballY > 0 ? 1 : -1));
    const Vector2<double> far(ballX - 3.0, ballY - 2.0 * (ballY > 0 ? 1 : -1));
    const Vector2<double> own = self == CLOSEST ? close : far;
    const Vector2<double> mate = self == CLOSEST ? far : close;
    scene.ball(ballX, ballY).self(own.x, own.y).teammate(8, mate.x, mate.y);
}

// The closest kicks at the play's target; the second closest (and so
// everybody else) walks to the formation place.
TEST(SetPlays, TheClosestKicksAtThePlaysTargetTheOthersWalkToTheFormation) {
    struct Case {
        const char *name;
        int playMode;
        SetPlay &(*play)(BehaviorFactory &);
        Vector2<double> ball;
        Vector2<double> target; // NAN: no kick, the formation as for everybody
    };
    const double none = NAN;
    const Case cases[] = {
        {"own corner", RelativePlayMode::OWN_CORNER_KICK,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOwnCornerKickSetPlay(); }, {14.9, 9.9}, {13.5, 0}},
        {"own free kick", RelativePlayMode::OWN_FREE_KICK,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOwnFreeKickSetPlay(); }, {3, -2}, {15, 0}},
        {"own direct free kick", RelativePlayMode::OWN_DIRECT_FREE_KICK,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOwnFreeKickSetPlay(); }, {3, -2}, {15, 0}},
        {"own offside", RelativePlayMode::OWN_OFFSIDE,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOwnOffsideSetPlay(); }, {-4, 3}, {15, 0}},
        {"own goal kick", RelativePlayMode::OWN_GOAL_KICK,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOwnGoalKickSetPlay(); }, {-12, 1}, {none, none}},
        {"game over", RelativePlayMode::GAME_OVER,
         [](BehaviorFactory &f) -> SetPlay & { return f.getGameOverSetPlay(); }, {2, 2}, {none, none}}};
    for (const Case &c : cases) {
        for (Rank rank : {CLOSEST, SECOND}) {
            SetPlayScene scene(7, c.playMode);
            placeTwo(scene, c.ball.x, c.ball.y, rank);
            ASSERT_EQ(scene.world().selfIsClosestToBall(), rank == CLOSEST) << c.name;
            BehaviorFactory factory;
            SetPlay &play = c.play(factory);
            play.behave(scene.models());
            ASSERT_TRUE(play.getMovementRequest()) << c.name;
            const bool kicks = rank == CLOSEST && !std::isnan(c.target.x);
            if (kicks) {
                EXPECT_EQ(play.getMovementRequest(), factory.getKickBehavior().getMovementRequest()) << c.name;
                EXPECT_EQ(factory.getKickBehavior().getTarget(), c.target) << c.name;
            } else {
                EXPECT_EQ(play.getMovementRequest(), factory.getNavigateToStaticPosition().getMovementRequest())
                    << c.name << (rank == CLOSEST ? ", closest" : ", second");
                EXPECT_FALSE(factory.getKickBehavior().getMovementRequest()) << c.name;
            }
        }
    }
}

TEST(SetPlays, OnlyPlayerTenKicksOffWhoeverIsClosest) {
    for (int number : {10, 7, 9}) {
        for (Rank rank : {CLOSEST, SECOND}) {
            SetPlayScene scene(number, RelativePlayMode::OWN_KICK_OFF);
            scene.ball(0, 0).self(-0.4, rank == CLOSEST ? 0.1 : 3.0).teammate(8, -0.4, 1.0);
            ASSERT_EQ(scene.world().selfIsClosestToBall(), rank == CLOSEST);
            BehaviorFactory factory;
            OwnKickOffSetPlay &play = factory.getOwnKickOffSetPlay();
            play.behave(scene.models());
            ASSERT_TRUE(play.getMovementRequest());
            if (number == 10) {
                EXPECT_EQ(play.getMovementRequest(), factory.getKickBehavior().getMovementRequest());
                EXPECT_EQ(factory.getKickBehavior().getTarget(), Vector2<double>(5.0, -8.7));
            } else {
                EXPECT_EQ(play.getMovementRequest(), factory.getNavigateToStaticPosition().getMovementRequest())
                    << "player " << number;
            }
        }
    }
}

// Deep in their half (ball x above 7) the kick-in is a pass to the point
// 2 m from the ball toward their goal; elsewhere a shot at the goal centre.
// The second closest walks to that point either way, facing the ball.
TEST(SetPlays, OwnKickInPassesDeepInTheirHalfAndTheSecondClosestReceives) {
    struct Case {
        double ballX;
        bool pass;
    };
    for (const Case &c : {Case{8.0, true}, Case{5.0, false}, Case{7.0, false}}) {
        const Vector2<double> ball(c.ballX, 9.9);
        Vector2<double> toGoal = Vector2<double>(15.0, 0.0) - ball;
        toGoal.normalize();
        const Vector2<double> receiver = ball + toGoal * 2.0;
        const Vector2<double> aim = c.pass ? receiver : Vector2<double>(15.0, 0.0);

        SetPlayScene kicker(7, RelativePlayMode::OWN_KICK_IN);
        placeTwo(kicker, ball.x, ball.y, CLOSEST);
        BehaviorFactory kickerFactory;
        kickerFactory.getOwnKickInSetPlay().behave(kicker.models());
        EXPECT_EQ(kickerFactory.getOwnKickInSetPlay().getMovementRequest(),
                  kickerFactory.getKickBehavior().getMovementRequest());
        EXPECT_TRUE(kickerFactory.getKickBehavior().getMovementRequest());
        EXPECT_NEAR(kickerFactory.getKickBehavior().getTarget().x, aim.x, 1e-12) << "ball x " << c.ballX;
        EXPECT_NEAR(kickerFactory.getKickBehavior().getTarget().y, aim.y, 1e-12) << "ball x " << c.ballX;

        SetPlayScene mate(7, RelativePlayMode::OWN_KICK_IN);
        placeTwo(mate, ball.x, ball.y, SECOND);
        ASSERT_TRUE(mate.world().selfIsSecondClosestToBall());
        BehaviorFactory mateFactory;
        mateFactory.getOwnKickInSetPlay().behave(mate.models());
        EXPECT_TRUE(mateFactory.getNavigatePosition().getMovementRequest());
        EXPECT_EQ(mateFactory.getOwnKickInSetPlay().getMovementRequest(),
                  mateFactory.getNavigatePosition().getMovementRequest());
        EXPECT_FALSE(mateFactory.getNavigateToStaticPosition().getMovementRequest());
        const Pose2D &target = mateFactory.getNavigatePosition().getTarget();
        EXPECT_NEAR(target.translationX, receiver.x, 1e-12) << "ball x " << c.ballX;
        EXPECT_NEAR(target.translationY, receiver.y, 1e-12) << "ball x " << c.ballX;
        EXPECT_NEAR(target.psi, std::atan2(ball.y - receiver.y, ball.x - receiver.x), 1e-12) << "facing the ball";

        SetPlayScene third(7, RelativePlayMode::OWN_KICK_IN);
        placeTwo(third, ball.x, ball.y, SECOND);
        third.teammate(9, ball.x - 1.5, ball.y - 1.0);
        ASSERT_FALSE(third.world().selfIsSecondClosestToBall());
        BehaviorFactory thirdFactory;
        thirdFactory.getOwnKickInSetPlay().behave(third.models());
        EXPECT_TRUE(thirdFactory.getNavigateToStaticPosition().getMovementRequest()) << "the formation";
        EXPECT_EQ(thirdFactory.getOwnKickInSetPlay().getMovementRequest(),
                  thirdFactory.getNavigateToStaticPosition().getMovementRequest());
    }
}

// Against the opponent's dead balls the closest stands between the ball and
// our goal; the others take their formation places.
TEST(SetPlays, AgainstTheirDeadBallsTheClosestBlocksTheWayToOurGoal) {
    struct Case {
        int playMode;
        SetPlay &(*play)(BehaviorFactory &);
    };
    const Case cases[] = {
        {RelativePlayMode::OPPONENT_KICK_IN, [](BehaviorFactory &f) -> SetPlay & { return f.getOpponentKickInSetPlay(); }},
        {RelativePlayMode::OPPONENT_CORNER_KICK,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOpponentCornerKickSetPlay(); }},
        {RelativePlayMode::OPPONENT_GOAL_KICK,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOpponentGoalKickSetPlay(); }},
        {RelativePlayMode::OPPONENT_FREE_KICK,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOpponentFreeKickSetPlay(); }},
        {RelativePlayMode::OPPONENT_OFFSIDE,
         [](BehaviorFactory &f) -> SetPlay & { return f.getOpponentOffsideSetPlay(); }}};
    const Vector2<double> ball(-3.0, -9.9);
    Vector2<double> toGoal = Vector2<double>(-15.0, 0.0) - ball;
    toGoal.normalize();
    const Vector2<double> barrier = ball + toGoal * 2.6; // beyond the reach of the server, which carries nearer opponents off
    for (const Case &c : cases) {
        for (Rank rank : {CLOSEST, SECOND}) {
            SetPlayScene scene(7, c.playMode);
            placeTwo(scene, ball.x, ball.y, rank);
            BehaviorFactory factory;
            SetPlay &play = c.play(factory);
            play.behave(scene.models());
            ASSERT_TRUE(play.getMovementRequest()) << "mode " << c.playMode;
            if (rank == CLOSEST) {
                EXPECT_EQ(play.getMovementRequest(), factory.getNavigatePosition().getMovementRequest());
                EXPECT_FALSE(factory.getNavigateToStaticPosition().getMovementRequest());
                const Pose2D &target = factory.getNavigatePosition().getTarget();
                EXPECT_NEAR(target.translationX, barrier.x, 1e-12) << "mode " << c.playMode;
                EXPECT_NEAR(target.translationY, barrier.y, 1e-12) << "mode " << c.playMode;
                EXPECT_NEAR(target.psi, std::atan2(-toGoal.y, -toGoal.x), 1e-12) << "facing the ball";
            } else {
                EXPECT_EQ(play.getMovementRequest(), factory.getNavigateToStaticPosition().getMovementRequest())
                    << "mode " << c.playMode;
            }
        }
    }
}

} // namespace
} // namespace behavior
} // namespace decision_making
