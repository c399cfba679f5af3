#ifndef DECISION_MAKING_ROLESTRATEGYIMPL_H
#define DECISION_MAKING_ROLESTRATEGYIMPL_H

#include <array>
#include <memory>

#include "decision_making/RoleStrategy.h"
#include "decision_making/role/Role.h"

namespace decision_making {

// One role per uniform number, made on first use: the goalkeeper's for
// number 1, the attacking role for every other. A running agent's number
// never changes, so in practice it makes one role and returns it every cycle.
class RoleStrategyImpl : public RoleStrategy {
public:
    // Throws std::out_of_range for a number outside 1 to 11.
    role::Role *getRole(modeling::Modeling &modeling) override;

private:
    static std::unique_ptr<role::Role> makeRole(int agentNumber);

    std::array<std::unique_ptr<role::Role>, 11> roles;
};

} // namespace decision_making

#endif
