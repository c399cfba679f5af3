#ifndef DECISION_MAKING_BEHAVIOR_HOCKEYBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_HOCKEYBEHAVIOR_H

#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

// The goalkeeper's block: plays the hockey motion, whatever the models say.
class HockeyBehavior : public Behavior {
public:
    explicit HockeyBehavior(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
