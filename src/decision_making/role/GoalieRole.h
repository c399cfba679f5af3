#ifndef DECISION_MAKING_ROLE_GOALIEROLE_H
#define DECISION_MAKING_ROLE_GOALIEROLE_H

#include "decision_making/role/Role.h"

namespace decision_making::role {

// Player 1: beams to the goal before kick-off and after goals, and keeps
// goal in every other play mode.
class GoalieRole : public Role {
protected:
    void behaveMovement(modeling::Modeling &modeling) override;
};

} // namespace decision_making::role

#endif
