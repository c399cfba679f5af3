/*
 * Tests the SetPlay dispatcher taken from a BehaviorFactory. Each behave reads the play mode from
 * the world model, runs the set play for that mode, and exposes that play's movement or beam
 * request as its own. outputsOf gathers every set play's last output by name, so a case can check
 * that only the chosen play produced anything. Other tests check that requests are dropped when
 * the mode changes, the NONE mode, the static helpers pointTowardGoal and keptOff, and the
 * opponent kick-off places; a SetPlay built without a factory runs nothing.
 */
#include "decision_making/behavior/set_play/SetPlay.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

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

// What each set play last asked for, by name: its movement request, or the
// beam request of a beaming play.
struct PlayOutput {
    std::string name;
    std::shared_ptr<control::MovementRequest> movement;
    std::shared_ptr<Pose2D> beam;
};

// Thirteen plays are read for movement only, so their beam stays null; the three beaming plays
// report both requests.
std::vector<PlayOutput> outputsOf(BehaviorFactory &f) {
    const std::pair<const char *, const Behavior *> moving[] = {
        {"GameOver", &f.getGameOverSetPlay()},
        {"OpponentCornerKick", &f.getOpponentCornerKickSetPlay()},
        {"OpponentFreeKick", &f.getOpponentFreeKickSetPlay()},
        {"OpponentGoalKick", &f.getOpponentGoalKickSetPlay()},
        {"OpponentKickIn", &f.getOpponentKickInSetPlay()},
        {"OpponentKickOff", &f.getOpponentKickOffSetPlay()},
        {"OpponentOffside", &f.getOpponentOffsideSetPlay()},
        {"OwnCornerKick", &f.getOwnCornerKickSetPlay()},
        {"OwnFreeKick", &f.getOwnFreeKickSetPlay()},
        {"OwnGoalKick", &f.getOwnGoalKickSetPlay()},
        {"OwnKickIn", &f.getOwnKickInSetPlay()},
        {"OwnKickOff", &f.getOwnKickOffSetPlay()},
        {"OwnOffside", &f.getOwnOffsideSetPlay()}};
    std::vector<PlayOutput> outputs;
    for (const auto &[name, play] : moving) {
        outputs.push_back({name, play->getMovementRequest(), nullptr});
    }
    outputs.push_back({"BeforeKickOff", f.getBeforeKickOffSetPlay().getMovementRequest(),
                       f.getBeforeKickOffSetPlay().getBeamRequest()});
    outputs.push_back({"OwnGoal", f.getOwnGoalSetPlay().getMovementRequest(), f.getOwnGoalSetPlay().getBeamRequest()});
    outputs.push_back(
        {"OpponentGoal", f.getOpponentGoalSetPlay().getMovementRequest(), f.getOpponentGoalSetPlay().getBeamRequest()});
    return outputs;
}

TEST(SetPlay, EachPlayModeRunsItsSetPlayAndTakesItsOutput) {
    enum Output { MOVEMENT, BEAM, NOTHING };
    struct Case {
        int playMode;
        const char *play;
        Output output;
    };
    // Direct free kicks run the ordinary free-kick plays, and in PLAY_ON no play runs, so the
    // empty name matches none.
    const Case cases[] = {{RelativePlayMode::BEFORE_KICK_OFF, "BeforeKickOff", BEAM},
                          {RelativePlayMode::OWN_KICK_OFF, "OwnKickOff", MOVEMENT},
                          {RelativePlayMode::OPPONENT_KICK_OFF, "OpponentKickOff", MOVEMENT},
                          {RelativePlayMode::PLAY_ON, "", NOTHING},
                          {RelativePlayMode::OWN_KICK_IN, "OwnKickIn", MOVEMENT},
                          {RelativePlayMode::OPPONENT_KICK_IN, "OpponentKickIn", MOVEMENT},
                          {RelativePlayMode::OWN_CORNER_KICK, "OwnCornerKick", MOVEMENT},
                          {RelativePlayMode::OPPONENT_CORNER_KICK, "OpponentCornerKick", MOVEMENT},
                          {RelativePlayMode::OWN_GOAL_KICK, "OwnGoalKick", MOVEMENT},
                          {RelativePlayMode::OPPONENT_GOAL_KICK, "OpponentGoalKick", MOVEMENT},
                          {RelativePlayMode::OWN_OFFSIDE, "OwnOffside", MOVEMENT},
                          {RelativePlayMode::OPPONENT_OFFSIDE, "OpponentOffside", MOVEMENT},
                          {RelativePlayMode::GAME_OVER, "GameOver", MOVEMENT},
                          {RelativePlayMode::OWN_GOAL, "OwnGoal", BEAM},
                          {RelativePlayMode::OPPONENT_GOAL, "OpponentGoal", BEAM},
                          {RelativePlayMode::OWN_FREE_KICK, "OwnFreeKick", MOVEMENT},
                          {RelativePlayMode::OPPONENT_FREE_KICK, "OpponentFreeKick", MOVEMENT},
                          {RelativePlayMode::OWN_DIRECT_FREE_KICK, "OwnFreeKick", MOVEMENT},
                          {RelativePlayMode::OPPONENT_DIRECT_FREE_KICK, "OpponentFreeKick", MOVEMENT}};
    for (const Case &c : cases) {
        SetPlayScene scene(7, c.playMode);
        scene.self(-5, 1).ball(2, 3);
        BehaviorFactory factory;
        SetPlay &dispatcher = factory.getSetPlay();
        dispatcher.behave(scene.models());

        // The dispatcher's type follows the mode it last read.
        EXPECT_EQ(dispatcher.getType(), c.playMode);
        for (const PlayOutput &play : outputsOf(factory)) {
            const bool ran = play.name == c.play;
            // A play counts as run if it holds either request; every other play must hold neither,
            // so no play runs as a side effect.
            EXPECT_EQ(static_cast<bool>(play.movement || play.beam), ran) << play.name << " in mode " << c.playMode;
            if (ran && c.output == MOVEMENT) {
                EXPECT_EQ(dispatcher.getMovementRequest(), play.movement) << "mode " << c.playMode;
            }
            if (ran && c.output == BEAM) {
                EXPECT_EQ(dispatcher.getBeamRequest(), play.beam) << "mode " << c.playMode;
                // The beaming play's beam is the beam behaviour's own object.
                EXPECT_EQ(play.beam, factory.getBeamBehavior().getBeamRequest()) << "the beam behaviour's";
            }
        }
        EXPECT_EQ(static_cast<bool>(dispatcher.getMovementRequest()), c.output == MOVEMENT) << "mode " << c.playMode;
        EXPECT_EQ(static_cast<bool>(dispatcher.getBeamRequest()), c.output == BEAM) << "mode " << c.playMode;
    }
}

// A beam request outlives the mode that asked for it only while the server
// still takes beams; in play the player would otherwise keep beaming.
TEST(SetPlay, NeitherABeamNorAWalkOutlivesTheModeThatAskedForIt) {
    SetPlayScene scene(10, RelativePlayMode::BEFORE_KICK_OFF);
    scene.self(-1, 0).ball(0, 0);
    BehaviorFactory factory;
    SetPlay &dispatcher = factory.getSetPlay();
    dispatcher.behave(scene.models());
    ASSERT_TRUE(dispatcher.getBeamRequest());
    // Player 10 beams to x -0.5 before kick-off.
    EXPECT_DOUBLE_EQ(dispatcher.getBeamRequest()->translationX, -0.5);

    for (int mode : {RelativePlayMode::PLAY_ON, RelativePlayMode::OWN_KICK_OFF, RelativePlayMode::OPPONENT_KICK_IN,
                     RelativePlayMode::GAME_OVER, RelativePlayMode::OPPONENT_DIRECT_FREE_KICK}) {
        // Before each mode the scene returns to before-kick-off so that a beam exists; one behave
        // in the new mode must clear it.
        scene.playMode(RelativePlayMode::BEFORE_KICK_OFF);
        dispatcher.behave(scene.models());
        ASSERT_TRUE(dispatcher.getBeamRequest());
        scene.playMode(mode);
        dispatcher.behave(scene.models());
        EXPECT_FALSE(dispatcher.getBeamRequest()) << "mode " << mode;
    }

    // Back in a beaming mode: the new play's beam, and no walk left over
    // from the last set play to carry the robot off its beam spot.
    scene.playMode(RelativePlayMode::OWN_KICK_IN);
    dispatcher.behave(scene.models());
    // Our kick-in leaves a walk; our goal must then replace it with a beam to -2.5 and leave no
    // movement request at all.
    const auto kickIn = dispatcher.getMovementRequest();
    ASSERT_TRUE(kickIn);
    scene.playMode(RelativePlayMode::OWN_GOAL);
    dispatcher.behave(scene.models());
    ASSERT_TRUE(dispatcher.getBeamRequest());
    EXPECT_DOUBLE_EQ(dispatcher.getBeamRequest()->translationX, -2.5);
    EXPECT_FALSE(dispatcher.getMovementRequest());
}

TEST(SetPlay, PlayModeNoneReportsTheFaultAndKeepsTheMovement) {
    SetPlayScene scene(7, RelativePlayMode::BEFORE_KICK_OFF);
    scene.self(-5, 1).ball(2, 3);
    BehaviorFactory factory;
    SetPlay &dispatcher = factory.getSetPlay();
    dispatcher.behave(scene.models());
    ASSERT_TRUE(dispatcher.getBeamRequest());
    scene.playMode(RelativePlayMode::OPPONENT_KICK_IN);
    dispatcher.behave(scene.models());
    const auto movement = dispatcher.getMovementRequest();
    ASSERT_TRUE(movement);

    scene.playMode(RelativePlayMode::NONE);
    // The ASSERT makes sure the world model really reads NONE, so the dispatcher's NONE branch is
    // what runs next.
    ASSERT_EQ(scene.world().getPlayMode(), RelativePlayMode::NONE);
    ::testing::internal::CaptureStdout();
    dispatcher.behave(scene.models());
    dispatcher.behave(scene.models());
    // Each behave in NONE prints one line to stdout, so two calls print it twice. The earlier
    // movement request stays, the beam stays null, and the type reads NONE.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "BUG! NONE Set Play\nBUG! NONE Set Play\n");
    EXPECT_EQ(dispatcher.getMovementRequest(), movement);
    EXPECT_FALSE(dispatcher.getBeamRequest());
    EXPECT_EQ(dispatcher.getType(), RelativePlayMode::NONE);
}

TEST(SetPlay, APointTowardAGoalLiesOnTheLineFromTheBallAndFacesTheBall) {
    struct Case {
        Vector2<double> ball;
        Vector2<double> goal;
        double distance;
        Pose2D expected;
    };
    // For the ball at (3, 4) and the goal at the origin, stepping 2.5 toward the goal along (-3,
    // -4)/5 gives (1.5, 2.0); facing back at the ball means heading atan2(4, 3).
    const double facingUp = std::atan2(4.0, 3.0);
    // Ball (8, 9.9) toward (15, 0): the step 2 along (7, -9.9)/hypot(7, 9.9) gives the expected x
    // and y, and the heading points along (-7, 9.9). A ball on the goal has no direction, so the
    // point is the ball itself with psi 0.
    for (const Case &c : {Case{{0, 0}, {-15, 0}, 2.3, Pose2D(0.0, -2.3, 0.0)},
                          Case{{3, 4}, {0, 0}, 2.5, Pose2D(facingUp, 1.5, 2.0)},
                          Case{{8, 9.9}, {15, 0}, 2.0, Pose2D(std::atan2(9.9, -7.0), 8 + 14 / std::hypot(7, 9.9),
                                                              9.9 - 19.8 / std::hypot(7, 9.9))},
                          Case{{-15, 0}, {-15, 0}, 2.3, Pose2D(0.0, -15.0, 0.0)}}) {
        const Pose2D point = SetPlay::pointTowardGoal(c.ball, c.goal, c.distance);
        EXPECT_NEAR(point.translationX, c.expected.translationX, 1e-12) << c.ball;
        EXPECT_NEAR(point.translationY, c.expected.translationY, 1e-12) << c.ball;
        EXPECT_NEAR(point.psi, c.expected.psi, 1e-12) << c.ball;
    }

    // Anywhere on the field: the given distance from the ball, on the
    // segment toward the goal, heading at the ball.
    std::mt19937 random(11);
    // A fixed seed of 11 gives the same 200 balls on every run.
    std::uniform_real_distribution<double> x(-15.0, 15.0);
    std::uniform_real_distribution<double> y(-10.0, 10.0);
    const Vector2<double> goal(-15.0, 0.0);
    for (int i = 0; i < 200; ++i) {
        const Vector2<double> ball(x(random), y(random));
        const Pose2D point = SetPlay::pointTowardGoal(ball, goal, SetPlay::BARRIER_DISTANCE);
        const Vector2<double> p(point.translationX, point.translationY);
        EXPECT_NEAR((p - ball).abs(), SetPlay::BARRIER_DISTANCE, 1e-9);
        const Vector2<double> out = p - ball;
        const Vector2<double> toGoal = goal - ball;
        // A zero cross product puts the point on the line through the goal, and a positive dot
        // product puts it on the goal's side of the ball.
        EXPECT_NEAR(out.x * toGoal.y - out.y * toGoal.x, 0.0, 1e-9) << "on the line through the goal";
        EXPECT_GT(out.x * toGoal.x + out.y * toGoal.y, 0.0) << "on the goal's side of the ball";
        // In the frame of heading psi the offset to the ball has no sideways part and a positive
        // forward part, so the point faces the ball.
        EXPECT_NEAR(std::cos(point.psi) * (ball - p).y - std::sin(point.psi) * (ball - p).x, 0.0, 1e-9);
        EXPECT_GT(std::cos(point.psi) * (ball - p).x + std::sin(point.psi) * (ball - p).y, 0.0) << "facing it";
    }
}

TEST(SetPlay, TheirKickOffPlacesAreAroundTheCentreOnOurSide) {
    struct Case {
        int number;
        double x;
        double y;
    };
    for (const Case &c : {Case{11, -2.3, 0.0}, Case{10, -3.0, 0.5}, Case{9, -3.0, -0.5}, Case{4, 0.0, 0.0}}) {
        SetPlayScene scene(c.number, RelativePlayMode::OPPONENT_KICK_OFF);
        scene.self(-6, 2).ball(0, 0);
        BehaviorFactory factory;
        SetPlay &play = factory.getOpponentKickOffSetPlay();
        // goToTheirKickOffPositioning is called directly: 11 goes to (-2.3, 0), 10 and 9 to (-3,
        // 0.5) and (-3, -0.5), and 4 gets (0, 0).
        play.goToTheirKickOffPositioning(scene.models());
        const Pose2D &target = factory.getNavigatePosition().getTarget();
        EXPECT_DOUBLE_EQ(target.translationX, c.x) << c.number;
        EXPECT_DOUBLE_EQ(target.translationY, c.y) << c.number;
        EXPECT_EQ(play.getMovementRequest(), factory.getNavigatePosition().getMovementRequest());
        EXPECT_TRUE(play.getMovementRequest());
    }
}

TEST(SetPlay, TheirKickOffKeepsTheFormationOutOfTheCarryingRadius) {
    struct Case {
        const char *label;
        Pose2D place;
        double x;
        double y;
    };
    const double d = OpponentKickOffSetPlay::KEEP_OFF_DISTANCE;
    // keptOff keeps psi and a place far enough from the ball. It pushes a nearer place out to
    // distance d along its own direction from the ball: (-1, 1) moves to (-d, d)/√2 and (-0.75, 0)
    // moves to (-d, 0). A place on the ball moves toward our goal at (-15, 0).
    const Case cases[] = {
        {"far enough: kept", Pose2D(0.3, -6.0, 2.0), -6.0, 2.0},
        {"behind the ball: straight back", Pose2D(0.3, -0.75, 0.0), -d, 0.0},
        {"off the axis: along its own line", Pose2D(0.3, -1.0, 1.0), -d / std::sqrt(2.0), d / std::sqrt(2.0)},
        {"on the ball: toward our goal", Pose2D(0.3, 0.0, 0.0), -d, 0.0},
    };
    for (const Case &c : cases) {
        const Pose2D kept = OpponentKickOffSetPlay::keptOff(c.place, {0.0, 0.0}, {-15.0, 0.0}, d);
        EXPECT_NEAR(kept.translationX, c.x, 1e-12) << c.label;
        EXPECT_NEAR(kept.translationY, c.y, 1e-12) << c.label;
        EXPECT_DOUBLE_EQ(kept.psi, 0.3) << c.label;
    }

    // Every field player holds its place, or steps out of the radius,
    // whatever its formation slot (some lie across the centre circle).
    for (int number = 2; number <= 11; ++number) {
        for (const Vector2<double> self : {Vector2<double>(-1.0, 0.5), Vector2<double>(-6.0, 2.0)}) {
            SetPlayScene scene(number, RelativePlayMode::OPPONENT_KICK_OFF);
            scene.self(self.x, self.y).ball(0, 0);
            BehaviorFactory factory;
            SetPlay &play = factory.getOpponentKickOffSetPlay();
            play.behave(scene.models());
            ASSERT_TRUE(play.getMovementRequest()) << number;
            EXPECT_EQ(play.getMovementRequest(), factory.getNavigatePosition().getMovementRequest()) << number;
            const Pose2D &target = factory.getNavigatePosition().getTarget();
            const double expected = std::max(self.abs(), d);
            EXPECT_NEAR(std::hypot(target.translationX, target.translationY), expected, 1e-9) << number;
            EXPECT_NEAR(std::atan2(target.translationY, target.translationX), std::atan2(self.y, self.x), 1e-9)
                << number;
        }
    }
}

// A SetPlay built alone has no plays to dispatch to: neither a beaming nor a moving mode yields
// any request.
TEST(SetPlay, WithoutAFactoryNothingIsRunOrRequested) {
    for (int mode : {RelativePlayMode::BEFORE_KICK_OFF, RelativePlayMode::OWN_KICK_IN}) {
        SetPlayScene scene(7, mode);
        SetPlay alone;
        alone.behave(scene.models());
        EXPECT_FALSE(alone.getMovementRequest());
        EXPECT_FALSE(alone.getBeamRequest());
    }
}

} // namespace
} // namespace behavior
} // namespace decision_making
