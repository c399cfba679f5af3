#ifndef DECISION_MAKING_ROLESTRATEGY_H
#define DECISION_MAKING_ROLESTRATEGY_H

namespace modeling {
class Modeling;
}

namespace decision_making {

namespace role {
class Role;
}

// Chooses the role that decides for this player in the current cycle.
class RoleStrategy {
public:
    virtual ~RoleStrategy() = default;

    // Borrowed: the strategy owns its roles and keeps them, with all their
    // behaviour state, for its whole life.
    virtual role::Role *getRole(modeling::Modeling &modeling) = 0;
};

} // namespace decision_making

#endif
