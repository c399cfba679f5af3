#include "decision_making/behavior/AttackBehavior.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::walkOf;
using tesmera_lib::math::Vector2;

// Which sibling the attack's request came from: the first whose request is
// the very one the attack adopted (the walk siblings share it with the
// navigation below them, so the order matters).
std::string chosenBranch(BehaviorFactory &factory) {
    const auto request = factory.getAttackBehavior().getMovementRequest();
    if (!request) {
        return "none";
    }
    if (factory.getKickBehavior().getMovementRequest() == request) {
        return "kick";
    }
    if (factory.getDribbleBall().getMovementRequest() == request) {
        return "dribble";
    }
    if (factory.getNavigateToBall().getMovementRequest() == request) {
        return "walk to ball";
    }
    if (factory.getNavigateToStaticPosition().getMovementRequest() == request) {
        return "formation";
    }
    if (factory.getNavigatePosition().getMovementRequest() == request) {
        return "receive";
    }
    return "other";
}

TEST(AttackBehavior, ChoosesBetweenKickDribbleWalkAndFormation) {
    struct Opponent {
        double x, y;
        bool fallen;
    };
    struct Case {
        const char *label;
        int agent;
        double selfX, ballX, ballY;
        // A teammate somewhere; none when teammateX is NaN.
        double teammateX, teammateY;
        std::vector<Opponent> opponents;
        const char *branch;
        // Where a kick aims along the goal line (NaN: no kick, or a far kick
        // turned off the goal, ClearKickTarget).
        double kickY;
    };
    const double none = NAN;
    const Case cases[] = {
        {"player 9, 12 m out, upright opponent 8.5 m off: kick past it", 9, 3, 3.5, 0, -10, 5, {{12, 0, false}}, "kick",
         0.7},
        {"player 9, upright opponent 2.5 m off, within the kick's reach: kick beside it", 9, 3, 3.5, 0, -10, 5,
         {{6, 0, false}}, "kick", none},
        {"player 4, the same, ball at the feet: dribble", 4, 3, 3.5, 0, -10, 5, {{6, 0, false}}, "dribble", none},
        {"player 8 (robot type 2), the same: dribble", 8, 3, 3.5, 0, -10, 5, {{6, 0, false}}, "dribble", none},
        {"player 5, ball 2 m off: walk to it", 5, 3, 5, 0, -10, 5, {{6, 3, false}}, "walk to ball", none},
        {"player 7, 4 m from the goal, ball 3.5 m: dribble on", 7, 11, 11.5, 0, -10, 5, {{5, 5, false}}, "dribble", none},
        {"player 9, the same: dribble on", 9, 11, 11.5, 0, -10, 5, {{5, 5, false}}, "dribble", none},
        {"player 8, ball 2.5 m from the goal: shoot past the keeper", 8, 12.1, 12.5, 0, -10, 5,
         {{14, 0.1, false}}, "kick", -0.7},
        {"player 9, ball on the goal line: dribble", 9, 14.6, 14.8, 0.5, -10, 5, {{13, -1.5, false}}, "dribble", none},
        {"player 9, the same with the keeper 0.5 m off: dribble", 9, 13.5, 13.8, 0, -10, 5, {{14, 0, false}}, "dribble", none},
        {"fallen opponent 0.5 m off, upright one 8.5 m: kick", 9, 3, 3.5, 0, -10, 5,
         {{3.4, 0.3, true}, {12, 0, false}}, "kick", 0.7},
        {"upright opponent 0.5 m off: dribble", 7, 3, 3.5, 0, -10, 5, {{3.4, 0.3, false}}, "dribble", none},
        {"no opponent known, with teammates: no kick", 7, 3, 3.5, 0, -10, 5, {}, "dribble", none},
        {"alone on the team, 4 m from the goal: kick at the centre", 7, 11, 11.5, 0, none, 0, {}, "kick", 0.0},
        {"alone, player 4, opponent 0.5 m off: kick", 4, 3, 3.5, 0, none, 0, {{3.4, 0.3, false}}, "kick", 0.0},
        {"teammate 8 nearer the ball, keeps it: formation", 9, 3, 5, 0, 4.8, 0, {{6, 0, false}}, "formation", none},
        {"teammate 9 at the ball, 9.5 m from the goal, will far-kick: walk to meet it", 10, 3, 5.5, 0, 5.2, 0,
         {{14, 0, false}}, "receive", none},
        {"teammate 9 at the ball, 4 m from the goal: formation", 10, 9, 11, 0, 10.7, 0, {{14, 0, false}}, "formation",
         none},
    };
    for (const Case &c : cases) {
        BehaviorScene scene(c.agent);
        scene.playMode(representations::RelativePlayMode::PLAY_ON).self(c.selfX, 0, 0).ball(c.ballX, c.ballY);
        if (!std::isnan(c.teammateX)) {
            scene.teammate(c.agent == 9 ? 8 : 9, c.teammateX, c.teammateY);
        }
        int number = 2;
        for (const Opponent &o : c.opponents) {
            scene.opponent(number++, o.x, o.y, o.fallen);
        }
        BehaviorFactory factory;
        AttackBehavior &attack = factory.getAttackBehavior();
        attack.behave(scene.models());
        EXPECT_EQ(std::string(c.branch), chosenBranch(factory)) << c.label;
        if (std::string(c.branch) == "kick" && std::isnan(c.kickY)) {
            EXPECT_LT(attack.getKickTarget().x, 15.0) << c.label << ": short of the goal line";
        } else if (std::string(c.branch) == "kick") {
            EXPECT_EQ(15.0, attack.getKickTarget().x) << c.label << ": on the goal line";
            EXPECT_NEAR(c.kickY, attack.getKickTarget().y, 1e-9) << c.label;
        }
    }
}

TEST(AttackBehavior, HoldsAFarKicksTargetWhileItStaysClear) {
    BehaviorScene scene(9);
    scene.playMode(representations::RelativePlayMode::PLAY_ON).self(-0.5, 0, 0).ball(0, 0).teammate(8, -10, 5);
    BehaviorFactory factory;
    AttackBehavior &attack = factory.getAttackBehavior();
    // An opponent 3 m ahead, a little left of the goal's line: the kick turns
    // right of it, toward the middle.
    scene.opponent(2, 3, 0.05);
    attack.behave(scene.models());
    const Vector2<double> first = attack.getKickTarget();
    ASSERT_LT(first.x, 15.0) << "turned off the goal";
    // Seen a little right of the line, a fresh choice would turn left.
    scene.opponent(2, 3, -0.05);
    attack.behave(scene.models());
    EXPECT_DOUBLE_EQ(first.y, attack.getKickTarget().y) << "the kick under way keeps its side";
    // A new kick chooses afresh.
    BehaviorFactory other;
    other.getAttackBehavior().behave(scene.models());
    EXPECT_DOUBLE_EQ(-first.y, other.getAttackBehavior().getKickTarget().y);
}

// Beside the goal mouth a kick at the goal would pass the post at a slant:
// the player dribbles the ball round instead.
TEST(AttackBehavior, ShootsOnlyFromInFrontOfTheGoalMouth) {
    for (double ballY : {0.9, 1.3}) {
        BehaviorScene scene(8);
        scene.playMode(representations::RelativePlayMode::PLAY_ON).self(14.2, ballY + 0.2, -1.2).ball(14.4, ballY);
        scene.teammate(9, -10, 5).opponent(1, 14, -1.5);
        BehaviorFactory factory;
        factory.getAttackBehavior().behave(scene.models());
        EXPECT_EQ(ballY < 1.05 ? "kick" : "dribble", chosenBranch(factory)) << ballY;
    }
}

// A kick under way goes on with an opponent a little nearer than the
// clearance a kick needs to begin.
TEST(AttackBehavior, AKickUnderWayKeepsGoingWhenTheKeeperComesALittleNearer) {
    BehaviorScene scene(9);
    scene.playMode(representations::RelativePlayMode::PLAY_ON).self(12.1, 0, 0).ball(12.5, 0);
    scene.teammate(8, -10, 5).opponent(1, 13.3, 0.2);
    BehaviorFactory factory;
    AttackBehavior &attack = factory.getAttackBehavior();
    attack.behave(scene.models());
    ASSERT_EQ("kick", chosenBranch(factory));

    scene.opponent(1, 12.9, 0.2);  // 0.83 m from the player
    attack.behave(scene.models());
    EXPECT_EQ("kick", chosenBranch(factory));

    BehaviorFactory fresh;
    fresh.getAttackBehavior().behave(scene.models());
    EXPECT_EQ("dribble", chosenBranch(fresh)) << "too near to begin a kick";

    scene.opponent(1, 12.7, 0.2);  // 0.63 m
    attack.behave(scene.models());
    EXPECT_EQ("dribble", chosenBranch(factory));
}

// Walking to the ball adopts what NavigateToBall decided this cycle. The
// potential-field navigation below it keeps the request of the last long
// trip, which would replay an old walk once nothing new comes.
TEST(AttackBehavior, WalkingToTheBallTakesThisCyclesRequestOnly) {
    BehaviorScene scene(4);
    scene.playMode(representations::RelativePlayMode::PLAY_ON).self(0, 0, 0).ball(4, 0);
    scene.teammate(9, -10, 5).opponent(2, 8, 3);
    BehaviorFactory factory;
    AttackBehavior &attack = factory.getAttackBehavior();
    attack.behave(scene.models());
    ASSERT_TRUE(walkOf(attack.getMovementRequest()));
    ASSERT_TRUE(factory.getPotentialFieldNavigationBehavior().getMovementRequest());

    // The own pose lost: still the walk to the ball, but no target to walk
    // to, so no walk at all.
    scene.self(NAN, NAN, 0);
    ASSERT_TRUE(scene.world().selfIsClosestToBall());
    ASSERT_FALSE(attack.isKickable(scene.models()));
    ASSERT_FALSE(attack.isCloseToBall(scene.models()));
    attack.behave(scene.models());
    EXPECT_FALSE(attack.getMovementRequest());
}

} // namespace
} // namespace behavior
} // namespace decision_making
