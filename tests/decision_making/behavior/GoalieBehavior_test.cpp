/*
 * Checks how GoalieBehavior picks between guarding (POSITION), fetching the ball (GO_TO_BALL) and
 * clearing it (LONG_KICK), and what it then requests. The keeper comes from a BehaviorFactory, so
 * the tests can read the NavigatePosition target and KickBehavior target it drives. Its choice
 * depends on earlier cycles: how long ago an opponent came near the goal, and how the ball moved.
 * For this reason the tests call behave repeatedly on the same keeper and build a fresh factory
 * whenever a case needs a clean history.
 */
#include "decision_making/behavior/GoalieBehavior.h"

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "control/KeyframeRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::walkOf;
using tesmera_lib::math::Pose2D;

class GoalieBehaviorTest : public ::testing::Test {
protected:
    void SetUp() override { scene.playMode(representations::RelativePlayMode::PLAY_ON); }

    // Runs the keeper for the given number of cycles; the ball lies still.
    GoalieBehavior &run(int cycles = 1) {
        for (int k = 0; k < cycles; ++k) {
            goalie.behave(scene.models());
        }
        return goalie;
    }

    // The scene is built with the number 1, and the fixture always starts in PLAY_ON.
    BehaviorScene scene{1};
    BehaviorFactory factory;
    GoalieBehavior &goalie = factory.getGoalieBehavior();
};

TEST_F(GoalieBehaviorTest, GuardsFromThePointOnTheGoalMouthTowardTheBall) {
    // The ball lies at 45° from (−15, 0). The expected y equals 1.05 × sin 45° = 0.742462, while x
    // is held at −14.7 and the heading is 0.
    scene.self(-14.0, 0.0, 0.0).ball(-10.0, 5.0);
    const Pose2D guard = goalie.calculatePosition(scene.models());
    EXPECT_NEAR(-14.7, guard.translationX, 1e-9);
    EXPECT_NEAR(0.742462, guard.translationY, 1e-6);
    EXPECT_EQ(0.0, guard.psi);
    EXPECT_EQ(GoalieBehavior::POSITION, run().getState());
    EXPECT_TRUE(walkOf(goalie.getMovementRequest()));
    // The walk it requests goes to the same guard point.
    EXPECT_NEAR(-14.7, factory.getNavigatePosition().getTarget().translationX, 1e-9);
}

TEST_F(GoalieBehaviorTest, ChoosesBetweenGuardingFetchingAndClearing) {
    struct Case {
        const char *label;
        Pose2D self;
        double ballX, ballY;
        // Cycles since an opponent was within 5 m of the goal.
        int calmCycles;
        int playMode;
        int state;
    };
    const int playOn = representations::RelativePlayMode::PLAY_ON;
    const int goalKick = representations::RelativePlayMode::OWN_GOAL_KICK;
    // The pairs of cases around the goal read as a rule. With 60 calm cycles and a still ball at
    // the keeper's feet at x −12, it clears. With only 10 calm cycles the same ball is guarded,
    // but a ball at −13.5, nearer the goal, is fetched. An own goal kick clears even after only 3
    // calm cycles.
    const Case cases[] = {
        {"ball 1.5 m from the goal: fetch it", {0, -14, 1}, -13.5, 0, 60, playOn, GoalieBehavior::GO_TO_BALL},
        {"still ball at the feet, calm: clear it", {0, -12.3, 0}, -12.0, 0, 60, playOn, GoalieBehavior::LONG_KICK},
        {"at the feet near the goal, attacked: fetch", {0, -13.3, 0}, -13.5, 0, 10, playOn,
         GoalieBehavior::GO_TO_BALL},
        {"at the feet far from the goal, attacked: guard", {0, -12.3, 0}, -12.0, 0, 10, playOn,
         GoalieBehavior::POSITION},
        {"ball far away: guard", {0, -14, 0}, 0.0, 0, 60, playOn, GoalieBehavior::POSITION},
        {"own goal kick: clear, wherever the ball", {0, -14, 0}, -12.0, 3, 60, goalKick, GoalieBehavior::LONG_KICK},
    };
    for (const Case &c : cases) {
        // Each case gets a new factory, so the previous case's calm count and state do not carry
        // over.
        BehaviorFactory fresh;
        GoalieBehavior &keeper = fresh.getGoalieBehavior();
        scene.playMode(c.playMode).ball(c.ballX, c.ballY).self(c.self.translationX, c.self.translationY, c.self.psi);
        // An opponent near the goal until calmCycles cycles ago, then far off.
        scene.opponent(9, -12.0, 0.5);
        keeper.behave(scene.models());
        scene.opponent(9, 5.0, 0.5);
        for (int k = 0; k < c.calmCycles; ++k) {
            keeper.behave(scene.models());
        }
        EXPECT_EQ(c.state, keeper.getState()) << c.label;
        if (c.state == GoalieBehavior::LONG_KICK) {
            // A clearing kick always aims at (0, 0).
            EXPECT_EQ(0.0, fresh.getKickBehavior().getTarget().x) << c.label << ": toward the centre spot";
            EXPECT_EQ(0.0, fresh.getKickBehavior().getTarget().y) << c.label;
        }
        EXPECT_TRUE(keeper.getMovementRequest()) << c.label;
    }
}

// The clearing kick waits for a ball lying still; one that rolls on is
// fetched again, whatever state the keeper was in.
TEST_F(GoalieBehaviorTest, ClearsOnlyABallLyingStill) {
    scene.opponent(9, 5.0, 0.5).self(-13.5, 0, 0).ball(-13.2, 0);
    // After 60 calm cycles the still ball 0.3 m ahead is cleared.
    EXPECT_EQ(GoalieBehavior::LONG_KICK, run(60).getState());
    scene.ballVelocity(0.5, 0.0);
    // A ball rolling at 0.5 m/s sends the keeper back to fetching, even though it was already in
    // LONG_KICK.
    EXPECT_EQ(GoalieBehavior::GO_TO_BALL, run().getState());
    scene.ballVelocity(0.1, 0.0);
    // At 0.1 m/s the ball counts as still again, and the clearing resumes toward (0, 0).
    EXPECT_EQ(GoalieBehavior::LONG_KICK, run().getState());
    EXPECT_EQ(0.0, factory.getKickBehavior().getTarget().x);
}

} // namespace
} // namespace behavior
} // namespace decision_making
