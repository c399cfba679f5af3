#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATETOBALL_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATETOBALL_H

#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

// Walks onto the ball, facing it, through NavigateToPosition. A lost ball
// is where the world model last knew it, so the walk goes there. Within
// FACING_DISTANCE of the ball the heading to it is meaningless and the
// own heading is kept. An own pose or ball that is not finite, or no
// factory, gives no request.
class NavigateToBall : public Behavior {
public:
    // m.
    static constexpr double FACING_DISTANCE = 0.01;

    explicit NavigateToBall(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
