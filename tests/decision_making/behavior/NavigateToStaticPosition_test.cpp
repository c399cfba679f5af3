/*
 * Tests NavigateToStaticPosition against the formation files under the source tree: the expected
 * target is recomputed with a DelaunayPositioning slot for the player or its voted role, set back
 * in x for the player on the ball, or a marking point 1.5 m from an opponent toward the own goal,
 * and read from the factory's NavigateToPosition. The request must come from that navigation, and
 * without a factory there is none.
 */
#include "decision_making/behavior/NavigateToStaticPosition.h"

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::walkOf;

// TESMERA_SOURCE_DIR is a build-time string literal joined to the path.
const char *const SHIPPED_FORMATIONS = TESMERA_SOURCE_DIR "/configuration/core/formation/";

TEST(NavigateToStaticPosition, WalksToItsPlaceInTheFormationThePlayerOnTheBallABitBehind) {
    positioning::DelaunayPositioning formations(SHIPPED_FORMATIONS);
    for (int number : {2, 7, 10, 11}) {
        for (const auto &[ballX, ballY] : {std::pair{0.0, 0.0}, {-9.0, 6.0}, {12.0, -8.0}}) {
            BehaviorScene scene(number);
            scene.self(-14, 0, 0).ball(ballX, ballY);
            // Slots are indexed by uniform number minus one.
            const auto place = formations.getTeamPosition(scene.models())[static_cast<std::size_t>(number - 1)];
            // With the default role vector only player 10 is the player on the ball; its setback
            // is subtracted from x, toward lower x.
            const double setback = number == 10 ? NavigateToStaticPosition::ON_BALL_SETBACK : 0.0;

            BehaviorFactory factory;
            NavigateToStaticPosition &navigate = factory.getNavigateToStaticPosition();
            navigate.behave(scene.models());
            const auto &target = factory.getNavigatePosition().getTarget();
            EXPECT_NEAR(target.translationX, place.x - setback, 1e-9) << number;
            EXPECT_NEAR(target.translationY, place.y, 1e-9) << number;
            // The target heading is 0 in every case.
            EXPECT_EQ(target.psi, 0.0);
            EXPECT_TRUE(walkOf(navigate.getMovementRequest())) << "the navigation's request, adopted";
        }
    }
}

// Player 7 takes the place of its entry in the voted role vector.
TEST(NavigateToStaticPosition, GoesWhereTheVotedRoleSays) {
    positioning::DelaunayPositioning formations(SHIPPED_FORMATIONS);
    struct Case {
        const char *what;
        int role;             // player 7's voted entry
        bool opponentOnField; // opponent 4 at (5, 2), else at (5, 10.5)
        double x, y;          // expected target; NAN: from the formation or the marking point
    };
    const Case cases[] = {
        {"a formation slot", 3, true, NAN, NAN},
        {"the player on the ball's slot", 9, true, NAN, NAN},
        {"marking opponent 4, by its uniform number", 14, true, NAN, NAN},
        {"marking an opponent off the field: stays", 14, false, -4, 1},
        {"marking an opponent not known: stays", 17, true, -4, 1},
    };
    for (const Case &c : cases) {
        BehaviorScene scene(7);
        scene.self(-4, 1, 0.3).ball(3, -2);
        scene.opponent(4, 5, c.opponentOnField ? 2 : 10.5);
        // An identity vector; the swap gives player 7 the slot of the chosen role while keeping a
        // permutation, and entries above 10 are written in as marking entries.
        std::vector<int> roles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        if (c.role <= 10) {
            std::swap(roles[6], roles[static_cast<std::size_t>(c.role)]);
        } else {
            // 14 is checked against opponent 4 placed at (5, 2); 17 against no opponent in the
            // scene.
            roles[6] = c.role;
        }
        scene.world().updateSynchronizedRoleAssignmentVector(roles);

        BehaviorFactory factory;
        NavigateToStaticPosition &navigate = factory.getNavigateToStaticPosition();
        navigate.behave(scene.models());
        const auto &target = factory.getNavigatePosition().getTarget();
        double x = c.x, y = c.y;
        // The unit vector from the opponent to the goal centre, scaled by 1.5 m.
        if (std::isnan(x) && c.role > 10) {
            // 1.5 m from (5, 2) toward our goal's centre.
            const auto goal = scene.world().getOwnGoalPosition();
            const double length = std::hypot(goal.x - 5, goal.y - 2);
            x = 5 + 1.5 * (goal.x - 5) / length;
            y = 2 + 1.5 * (goal.y - 2) / length;
        } else if (std::isnan(x)) {
            // Indexed by the role, not by the player's number.
            const auto place = formations.getTeamPosition(scene.models())[static_cast<std::size_t>(c.role)];
            const bool onBall = c.role == NavigateToStaticPosition::ON_BALL_ENTRY;
            x = place.x - (onBall ? NavigateToStaticPosition::ON_BALL_SETBACK : 0);
            y = place.y;
        }
        EXPECT_NEAR(target.translationX, x, 1e-9) << c.what;
        EXPECT_NEAR(target.translationY, y, 1e-9) << c.what;
        EXPECT_EQ(target.psi, 0.0) << c.what;
    }
}

// A null factory leaves no navigation to delegate to, so there is no request even with formations
// given.
TEST(NavigateToStaticPosition, WithoutAFactoryItAsksForNothing) {
    BehaviorScene scene;
    NavigateToStaticPosition alone(nullptr, SHIPPED_FORMATIONS);
    alone.behave(scene.models());
    EXPECT_FALSE(alone.getMovementRequest());
}

} // namespace
} // namespace behavior
} // namespace decision_making
