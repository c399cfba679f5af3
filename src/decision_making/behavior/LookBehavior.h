#ifndef DECISION_MAKING_BEHAVIOR_LOOKBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_LOOKBEHAVIOR_H

#include <memory>

#include "control/LookRequest.h"
#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

// A behaviour that also decides where the head looks.
class LookBehavior : public Behavior {
public:
    explicit LookBehavior(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    // Empty until a subclass decides to look somewhere.
    std::shared_ptr<control::LookRequest> getLookRequest() const { return lookRequest; }

protected:
    std::shared_ptr<control::LookRequest> lookRequest;
};

} // namespace behavior
} // namespace decision_making

#endif
