#ifndef DECISION_MAKING_BEHAVIOR_KEEP_H
#define DECISION_MAKING_BEHAVIOR_KEEP_H

#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

// The goalkeeper's save: catches to the side where the ball will pass
// (catchLeft, catchRight) or, for a ball coming at the keeper, blocks it
// with the hockey motion. The side is judged on the ball's sideways offset
// from the keeper, plus a lead that grows with the ball's own offset from
// the centre line and with its distance in front of the keeper.
class Keep : public Behavior {
public:
    // m: offsets within ±SIDE_MARGIN are blocked, not caught.
    static constexpr double SIDE_MARGIN = 0.05;

    explicit Keep(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;
    // The offset the choice is made on (m, positive to the keeper's left
    // in the field frame).
    static double sideOffset(double ballX, double ballY, double selfX, double selfY);
};

} // namespace behavior
} // namespace decision_making

#endif
