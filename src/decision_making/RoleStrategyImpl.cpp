#include "decision_making/RoleStrategyImpl.h"

#include <stdexcept>
#include <string>

#include "decision_making/role/StandingRole.h"
#include "modeling/Modeling.h"

namespace decision_making {

role::Role *RoleStrategyImpl::getRole(modeling::Modeling &modeling) {
    const int number = modeling.getAgentNumber();
    if (number < 1 || number > static_cast<int>(roles.size())) {
        throw std::out_of_range("no role for agent number " + std::to_string(number) + "; numbers run from 1 to 11");
    }
    std::unique_ptr<role::Role> &slot = roles[number - 1];
    if (!slot) {
        slot = makeRole(number);
    }
    return slot.get();
}

// Every player stands for now; the goalkeeper's and the field players' roles
// take over once they decide anything.
std::unique_ptr<role::Role> RoleStrategyImpl::makeRole(int) {
    return std::make_unique<role::StandingRole>();
}

} // namespace decision_making
