#ifndef DECISION_MAKING_ROLE_ATTACKINGROLE_H
#define DECISION_MAKING_ROLE_ATTACKINGROLE_H

#include "decision_making/role/Role.h"

namespace decision_making::role {

// Every field player: in play on the one closest to the ball goes for it
// and kicks it toward the opponent goal while the others take their places
// in the formation; in every other play mode it follows the set play
// (beaming, taking the kick, lining up, keeping away).
class AttackingRole : public Role {
protected:
    void behaveMovement(modeling::Modeling &modeling) override;
};

} // namespace decision_making::role

#endif
