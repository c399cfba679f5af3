/*
 * Checks that RoleStrategyImpl gives agent 1 a GoalieRole and agents 2 to 11 an AttackingRole, and
 * that repeated calls for one agent return the same Role object. It also checks that an agent
 * number past that range throws std::out_of_range.
 */
#include "decision_making/RoleStrategyImpl.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "behavior/BehaviorScene.h"
#include "decision_making/role/AttackingRole.h"
#include "decision_making/role/GoalieRole.h"

namespace decision_making {
namespace {

using behavior::testing::BehaviorScene;

TEST(RoleStrategyImpl, TheKeeperIsNumberOneEveryOtherPlayerAttacksAndRolesLast) {
    RoleStrategyImpl strategy;
    for (int number = 1; number <= 11; ++number) {
        BehaviorScene scene(number);
        role::Role *role = strategy.getRole(scene.models());
        EXPECT_EQ(number == 1, dynamic_cast<role::GoalieRole *>(role) != nullptr) << number;
        EXPECT_EQ(number != 1, dynamic_cast<role::AttackingRole *>(role) != nullptr) << number;
        // Compares pointers, so a fresh Role built on each call would fail this line even if it
        // had the right type.
        EXPECT_EQ(role, strategy.getRole(scene.models())) << "player " << number << " keeps its role";
    }
    BehaviorScene stranger(12);
    EXPECT_THROW(strategy.getRole(stranger.models()), std::out_of_range);
}

} // namespace
} // namespace decision_making
