#include "decision_making/role/AttackingRole.h"

#include <gtest/gtest.h>

#include "../behavior/BehaviorScene.h"
#include "../behavior/set_play/SetPlayScene.h"
#include "control/KeyframeRequest.h"
#include "control/WalkRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace {

using behavior::testing::BehaviorScene;
using behavior::testing::walkOf;
using representations::RelativePlayMode;

TEST(AttackingRole, InPlayOnTheClosestGoesForTheBallAndTheOthersTakeTheirPlaces) {
    for (bool closest : {true, false}) {
        BehaviorScene scene(7);
        scene.playMode(RelativePlayMode::PLAY_ON).self(-3, 0, 0).ball(0, 0);
        if (!closest) {
            // Player 8 dribbles rather than far-kicks: nobody runs ahead to
            // meet its kick.
            scene.teammate(8, -0.5, 0);
        }
        role::AttackingRole attacker;
        attacker.execute(scene.models());
        // What the kick (toward the opponent goal) or the formation asks for
        // from here, worked out apart.
        behavior::BehaviorFactory reference;
        behavior::Behavior *expected = &reference.getNavigateToStaticPosition();
        if (closest) {
            reference.getKickBehavior().setTarget(tesmera_lib::math::Vector2<double>(15, 0));
            expected = &reference.getKickBehavior();
        }
        expected->behave(scene.models());
        const auto walk = walkOf(attacker.getMovementRequest());
        const auto expectedWalk = walkOf(expected->getMovementRequest());
        ASSERT_TRUE(walk && expectedWalk) << closest;
        EXPECT_EQ(expectedWalk->getVelocity().translationX, walk->getVelocity().translationX) << closest;
        EXPECT_EQ(expectedWalk->getVelocity().translationY, walk->getVelocity().translationY) << closest;
        EXPECT_EQ(expectedWalk->getVelocity().psi, walk->getVelocity().psi) << closest;
        EXPECT_FALSE(attacker.getBeamRequest());
    }
}

TEST(AttackingRole, InSetPlaysFollowsTheSetPlayAndKeepsItsBeam) {
    BehaviorScene scene(5);
    scene.self(-3, 0, 0).ball(0, 0);
    role::AttackingRole attacker;
    scene.playMode(RelativePlayMode::BEFORE_KICK_OFF);
    attacker.execute(scene.models());
    ASSERT_TRUE(attacker.getBeamRequest());
    EXPECT_EQ(-6.0, attacker.getBeamRequest()->translationX);
    EXPECT_EQ(2.0, attacker.getBeamRequest()->translationY);
    // An opponent kick-in: the set play walks, and no beam is asked for in a
    // mode in which the server takes none.
    scene.playMode(RelativePlayMode::OPPONENT_KICK_IN).ball(3, 10);
    attacker.execute(scene.models());
    EXPECT_TRUE(walkOf(attacker.getMovementRequest()));
    EXPECT_FALSE(attacker.getBeamRequest());
}

// The kick-off taker may not touch the ball again before another player has.
// The scene runs the world model's updates, so the taker itself stands in
// its team's ball lists as it does in play.
class KickOffTaker : public ::testing::Test {
protected:
    KickOffTaker() : scene(10, RelativePlayMode::OWN_KICK_OFF) {
        scene.ball(0, 0).self(-1, 0, 0);
        // Where the kick toward the kick-off target is taken from.
        behavior::BehaviorFactory reference;
        reference.getKickBehavior().setTarget(tesmera_lib::math::Vector2<double>(5, -8.7));
        reference.getKickBehavior().behave(scene.models());
        kickPose = reference.getKickBehavior().getDesiredPose();
        scene.self(kickPose.translationX, kickPose.translationY, kickPose.psi);
        taker.execute(scene.models());
    }

    // Play on begins at global time 100 s (the mode's first cycle), with the
    // ball where the kick left it.
    void playOnWithTheBallAt(double x, double y) {
        scene.ball(x, y).playMode(RelativePlayMode::PLAY_ON);
        at(100.0);
    }
    // The taker sees the ball at each step.
    void at(double seconds) {
        scene.world().stageTime(seconds);
        scene.ballSeenAt(seconds);
        taker.execute(scene.models());
    }

    behavior::testing::SetPlayScene scene;
    tesmera_lib::math::Pose2D kickPose;
    role::AttackingRole taker;
};

TEST_F(KickOffTaker, KeepsToItsPlaceUntilTheBallIsPlayedBySomebodyElse) {
    ASSERT_TRUE(std::dynamic_pointer_cast<control::KeyframeRequest>(taker.getMovementRequest()));
    EXPECT_TRUE(taker.isKickTaker());

    playOnWithTheBallAt(4.0, -0.5);
    at(101.0);
    EXPECT_TRUE(taker.isKickTaker());
    behavior::BehaviorFactory formation;
    formation.getNavigateToStaticPosition().behave(scene.models());
    ASSERT_TRUE(walkOf(taker.getMovementRequest()));
    EXPECT_EQ(walkOf(formation.getNavigateToStaticPosition().getMovementRequest())->getVelocity().psi,
              walkOf(taker.getMovementRequest())->getVelocity().psi);

    // The ball at rest; a teammate standing by it has not played it.
    at(104.0);
    scene.teammate(9, 4.2, -0.6);
    at(105.0);
    EXPECT_TRUE(taker.isKickTaker());
    // It moves: somebody else played it, and the ball is anybody's again.
    scene.ball(5.5, -1.0);
    at(106.0);
    EXPECT_FALSE(taker.isKickTaker());

    // A new set play starts afresh.
    scene.playMode(RelativePlayMode::OPPONENT_KICK_IN);
    taker.execute(scene.models());
    EXPECT_FALSE(taker.isKickTaker());
}

TEST_F(KickOffTaker, ABallStillRollingFromItsOwnKickOrNearItIsNotPlayedBySomebodyElse) {
    playOnWithTheBallAt(1.0, -0.2);
    scene.ball(3.0, -0.4);   // rolling on from the kick
    at(101.5);
    scene.ball(kickPose.translationX + 0.5, kickPose.translationY);  // weak kick: at the taker's feet
    at(104.0);
    scene.ball(kickPose.translationX + 0.9, kickPose.translationY);
    at(105.0);
    EXPECT_TRUE(taker.isKickTaker());
}

TEST_F(KickOffTaker, PlaysTheBallAgainWhenNobodyElseHasForTooLong) {
    playOnWithTheBallAt(4.0, -0.5);
    at(100.0 + modeling::SetPieceTaker::TAKER_PATIENCE - 0.5);
    EXPECT_TRUE(taker.isKickTaker());
    at(100.0 + modeling::SetPieceTaker::TAKER_PATIENCE + 0.5);
    EXPECT_FALSE(taker.isKickTaker());
}

TEST(SetPieceTakerRole, KeepsOffWhenTheTeamSawItTakeTheKickWithoutAKickOfItsOwn) {
    // It walked into the ball at the kick-off: no kick asked for, but it was
    // nearest the ball when play on began. Alone, it would otherwise play on.
    behavior::testing::SetPlayScene scene(10, RelativePlayMode::OWN_KICK_OFF);
    scene.ball(0, 0).self(-0.3, 0, 0);
    role::AttackingRole taker;
    scene.playMode(RelativePlayMode::PLAY_ON);
    ASSERT_TRUE(scene.world().getSetPieceTaker().isHeldOff(10));
    taker.execute(scene.models());
    behavior::BehaviorFactory formation;
    formation.getNavigateToStaticPosition().behave(scene.models());
    const auto walk = walkOf(taker.getMovementRequest());
    const auto expected = walkOf(formation.getNavigateToStaticPosition().getMovementRequest());
    ASSERT_TRUE(walk && expected);
    EXPECT_EQ(expected->getVelocity().translationX, walk->getVelocity().translationX);
    EXPECT_EQ(expected->getVelocity().psi, walk->getVelocity().psi);
}

TEST(SetPieceTakerRole, BacksOffTheBallWhenItsFormationPlaceLiesByIt) {
    // Player 9 holds the ball's slot, whose place is 0.75 m behind the ball:
    // after a weak kick-off the taker would walk onto the ball it kicked.
    behavior::testing::SetPlayScene scene(9, RelativePlayMode::OWN_KICK_OFF);
    scene.ball(0, 0).self(-0.3, 0, 0);
    role::AttackingRole taker;
    scene.playMode(RelativePlayMode::PLAY_ON);
    ASSERT_TRUE(scene.world().getSetPieceTaker().isHeldOff(9));
    scene.ball(0.75, 0);
    taker.execute(scene.models());
    behavior::BehaviorFactory formation;
    formation.getNavigateToStaticPosition().behave(scene.models());
    const auto walk = walkOf(taker.getMovementRequest());
    const auto toPlace = walkOf(formation.getNavigateToStaticPosition().getMovementRequest());
    ASSERT_TRUE(walk && toPlace);
    EXPECT_GT(toPlace->getVelocity().translationX, 0.0) << "the formation place lies by the ball";
    EXPECT_LE(walk->getVelocity().translationX, 0.0) << "the taker keeps off, to 1.5 m";
}

} // namespace
} // namespace decision_making
