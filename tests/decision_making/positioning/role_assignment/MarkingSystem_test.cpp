/*
 * Tests MarkingSystem loaded from the shipped formation files, using BehaviorScene to build the
 * world models it reads. In each test the formation's places for the ball come from
 * getTeamPosition, placeTeam stands players there or swapped, and selectRolesAndAssign returns the
 * role vector. Entry n - 1 of that vector is player n's role. Roles 0 to 10 are formation slots,
 * and role 10 + n marks opponent n. decideWhoMarks returns the opponent chosen for marking. The
 * proposal also lands in the world model, which later tests do not re-read.
 */
#include "decision_making/positioning/role_assignment/MarkingSystem.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "../../behavior/BehaviorScene.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {
namespace {

using behavior::testing::BehaviorScene;
using Roles = std::vector<int>;

// TESMERA_SOURCE_DIR is a string macro joined to the literal at compile time.
const char *const SHIPPED_FORMATIONS = TESMERA_SOURCE_DIR "/configuration/core/formation/";
// Player n holding slot n - 1, the answer when everyone stands on their own place.
const Roles IN_ORDER = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class MarkingSystemTest : public ::testing::Test {
protected:
    // Every test gets a fresh MarkingSystem, so no state carries over between tests.
    MarkingSystemTest() : marking(SHIPPED_FORMATIONS) {}

    // The default formation's places for the scene's ball.
    std::vector<tesmera_lib::geometry::Vector2D> places(BehaviorScene &scene) {
        // Entry k is the place of player k + 1, the indexing that placeTeam expects.
        return marking.getTeamPosition(scene.models());
    }

    // Player n stands at where[n - 1]; the agent is one of them; players
    // whose entry is missing are not known to it.
    void placeTeam(BehaviorScene &scene, int agent, const std::vector<tesmera_lib::geometry::Vector2D> &where) {
        for (int n = 1; n <= static_cast<int>(where.size()); ++n) {
            const auto &p = where[static_cast<std::size_t>(n - 1)];
            // The agent is entered through self with heading 0; everyone else becomes a teammate
            // with their uniform number.
            if (n == agent) {
                scene.self(p.x, p.y, 0);
            } else {
                scene.teammate(n, p.x, p.y);
            }
        }
    }

    MarkingSystem marking;
};

TEST_F(MarkingSystemTest, PlayersOnTheirPlacesKeepThemAndTheProposalGoesToTheWorldModel) {
    // Several agents and ball spots show that the answer does not depend on which player computes
    // it.
    for (int agent : {2, 7, 11}) {
        for (const auto &[ballX, ballY] : {std::pair{0.0, 0.0}, {-9.0, 6.0}, {12.0, -8.0}}) {
            BehaviorScene scene(agent);
            scene.ball(ballX, ballY);
            placeTeam(scene, agent, places(scene));
            EXPECT_EQ(marking.selectRolesAndAssign(scene.models()), IN_ORDER) << agent << " " << ballX;
            EXPECT_EQ(scene.world().getMyRoleAssignmentVector(), IN_ORDER);
        }
    }
}

// Takes roles by value, so the caller's vector is left unchanged.
Roles swapped(Roles roles, int i, int j) {
    std::swap(roles[i], roles[j]);
    return roles;
}

// The slot goes with the place, not with the number: players 3 and 8 on
// each other's places take each other's slots rather than cross the field.
TEST_F(MarkingSystemTest, TwoPlayersOnEachOthersPlacesTakeEachOthersSlots) {
    BehaviorScene scene(5);
    scene.ball(2, 1);
    auto where = places(scene);
    // Entries 2 and 7 are players 3 and 8.
    std::swap(where[2], where[7]);
    placeTeam(scene, 5, where);
    EXPECT_EQ(marking.selectRolesAndAssign(scene.models()), swapped(IN_ORDER, 2, 7));
}

TEST_F(MarkingSystemTest, TheGoalkeeperTakesSlotZeroWhoeverStandsInGoal) {
    BehaviorScene scene(4);
    scene.ball(0, 0);
    auto where = places(scene);
    std::swap(where[0], where[3]); // player 1 in midfield, player 4 in goal
    placeTeam(scene, 4, where);
    // Slot 0 stays with player 1 even though it stands in midfield; only the other player's slot
    // is checked against the swap.
    const Roles roles = marking.selectRolesAndAssign(scene.models());
    EXPECT_EQ(roles[0], 0);
    EXPECT_EQ(roles[3], 3) << "the one sent to goal swaps with player 1";
}

TEST_F(MarkingSystemTest, PlayersNotKnownTakeTheRolesLeftOver) {
    BehaviorScene scene(6);
    scene.ball(0, 0);
    auto where = places(scene);
    std::swap(where[2], where[7]);
    where.resize(9); // players 10 and 11 unseen
    placeTeam(scene, 6, where);
    // The two unseen players do not disturb the swap between the seen players 3 and 8.
    EXPECT_EQ(marking.selectRolesAndAssign(scene.models()), swapped(IN_ORDER, 2, 7));

    BehaviorScene alone(6);
    // With only the agent known, there are still eleven roles, each slot given once.
    EXPECT_EQ(marking.selectRolesAndAssign(alone.models()).size(), 11u);
    Roles sorted = marking.selectRolesAndAssign(alone.models());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, IN_ORDER);
}

TEST_F(MarkingSystemTest, MarksTheOpponentNearestTheBallWhenItIsOnTheField) {
    struct Case {
        const char *what;
        std::vector<std::pair<double, double>> opponents; // numbers 1, 2, ...
        int marked;                                       // uniform number, 0: none
    };
    // Ball at (2, 0): in the fourth case (2, 10.3) is 10.3 away and (-6, 8) is about 11.3 away, so
    // the nearest is off the field and nobody is marked, though the farther one stands on it.
    const std::vector<Case> cases = {
        {"no opponent", {}, 0},
        {"one near the ball", {{3, 1}}, 1},
        {"the second is nearer", {{8, 5}, {2.5, 0.5}}, 2},
        {"the nearest is off the field", {{-6, 8}, {2, 10.3}}, 0},
        {"on the goal line is off the field", {{15, 0}}, 0},
    };
    for (const Case &c : cases) {
        BehaviorScene scene(7);
        scene.ball(2, 0);
        for (std::size_t i = 0; i < c.opponents.size(); ++i) {
            scene.opponent(static_cast<int>(i) + 1, c.opponents[i].first, c.opponents[i].second);
        }
        placeTeam(scene, 7, places(scene));
        const auto whom = marking.decideWhoMarks(scene.models());
        // At most one opponent is marked in every case.
        ASSERT_EQ(whom.size(), c.marked ? 1u : 0u) << c.what;
        if (c.marked) {
            EXPECT_EQ(whom.front()->getId(), c.marked) << c.what;
        }

        const Roles roles = marking.selectRolesAndAssign(scene.models());
        Roles sorted = roles;
        std::sort(sorted.begin(), sorted.end());
        if (!c.marked) {
            EXPECT_EQ(sorted, IN_ORDER) << c.what;
        } else {
            // Marking opponent n yields role 10 + n as the largest; sorted[9] <= 10 means no other
            // role exceeds 10.
            EXPECT_EQ(sorted.back(), 10 + c.marked) << c.what;
            EXPECT_LE(sorted[9], 10) << c.what << ": one marking role";
        }
    }
}

// An opponent placed so that its marking point falls exactly on slot 6 or
// 9: those slots stay, the nearest other slot is marked instead.
TEST_F(MarkingSystemTest, SlotsSixAndNineNeverBecomeMarking) {
    for (int kept : MarkingSystem::KEPT_SLOTS) {
        for (const auto &[ballX, ballY] : {std::pair{0.0, 0.0}, {6.0, -3.0}, {-8.0, 4.0}}) {
            BehaviorScene scene(3);
            scene.ball(ballX, ballY);
            const auto where = places(scene);
            const auto slot = where[static_cast<std::size_t>(kept)];
            const auto goal = scene.world().getOwnGoalPosition();
            // Points from the own goal through the slot. The opponent stands MARKING_DISTANCE
            // beyond the slot along this line, which puts its marking point on the slot.
            tesmera_lib::math::Vector2<double> away(slot.x - goal.x, slot.y - goal.y);
            away.normalize();
            scene.opponent(8, slot.x + MarkingSystem::MARKING_DISTANCE * away.x,
                           slot.y + MarkingSystem::MARKING_DISTANCE * away.y);
            placeTeam(scene, 3, where);

            const Roles roles = marking.selectRolesAndAssign(scene.models());
            // Role 18 is 10 + 8, marking opponent 8, and it must appear alongside both kept slots.
            EXPECT_NE(std::find(roles.begin(), roles.end(), 18), roles.end()) << kept;
            EXPECT_NE(std::find(roles.begin(), roles.end(), 6), roles.end()) << kept;
            EXPECT_NE(std::find(roles.begin(), roles.end(), 9), roles.end()) << kept;
        }
    }
}

} // namespace
} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
