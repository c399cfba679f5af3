/*
 * Maps the agent's uniform number to a role built on first use and kept in a fixed array slot, so
 * each call for that number returns the same role object with its behaviour state.
 */
#include "decision_making/RoleStrategyImpl.h"

#include <stdexcept>
#include <string>

#include "decision_making/role/AttackingRole.h"
#include "decision_making/role/GoalieRole.h"
#include "modeling/Modeling.h"

namespace decision_making {

role::Role *RoleStrategyImpl::getRole(modeling::Modeling &modeling) {
    const int number = modeling.getAgentNumber();
    if (number < 1 || number > static_cast<int>(roles.size())) {
        throw std::out_of_range("no role for agent number " + std::to_string(number) + "; numbers run from 1 to 11");
    }
    // Number n uses slot n - 1, so number 11 uses the last slot; a slot stays empty until its
    // number first asks for a role.
    std::unique_ptr<role::Role> &slot = roles[number - 1];
    if (!slot) {
        slot = makeRole(number);
    }
    return slot.get();
}

std::unique_ptr<role::Role> RoleStrategyImpl::makeRole(int agentNumber) {
    if (agentNumber == 1) {
        return std::make_unique<role::GoalieRole>();
    }
    return std::make_unique<role::AttackingRole>();
}

} // namespace decision_making
