#ifndef DECISION_MAKING_ROLE_STANDINGROLE_H
#define DECISION_MAKING_ROLE_STANDINGROLE_H

#include "decision_making/role/Role.h"

namespace decision_making::role {

// Asks for no movement: the robot holds its posture where it stands. The
// decision core still gets it up after a fall.
class StandingRole : public Role {
protected:
    void behaveMovement(modeling::Modeling &modeling) override;
};

} // namespace decision_making::role

#endif
