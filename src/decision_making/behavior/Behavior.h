#ifndef DECISION_MAKING_BEHAVIOR_BEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_BEHAVIOR_H

#include <memory>

#include "control/MovementRequest.h"

namespace modeling {
class Modeling;
}

namespace decision_making {
namespace behavior {

class BehaviorFactory;

// A small decision below the role: given the models, it computes one
// movement request per call of behave and keeps it until the next call.
// Behaviours persist for the life of their factory, so they keep their own
// state (targets, flags) from cycle to cycle; they reach their siblings
// through the factory and compose by delegation (delegateTo).
class Behavior {
public:
    // factory is borrowed and may be null; a behaviour that delegates then
    // has nobody to delegate to (each says what it does instead).
    explicit Behavior(BehaviorFactory *factory = nullptr) : factory(factory) {}
    virtual ~Behavior() = default;

    // This cycle's decision; the base decides nothing.
    virtual void behave(modeling::Modeling &modeling);
    // The request of the last behave; empty before the first and when the
    // behaviour chose to ask for nothing.
    virtual std::shared_ptr<control::MovementRequest> getMovementRequest() const { return movementRequest; }

    BehaviorFactory *getFactory() const { return factory; }

protected:
    // Runs the sibling on the same models and takes its request as ours,
    // an empty one included.
    void delegateTo(Behavior &sibling, modeling::Modeling &modeling);

    std::shared_ptr<control::MovementRequest> movementRequest;
    BehaviorFactory *factory;
};

} // namespace behavior
} // namespace decision_making

#endif
