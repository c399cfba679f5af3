#ifndef DECISION_MAKING_BEHAVIOR_CONDUCTBALL_H
#define DECISION_MAKING_BEHAVIOR_CONDUCTBALL_H

#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

// Pushes the ball toward the opponent goal: follows the line from the ball
// to the goal centre (FollowLine). A ball that is not finite, or no
// factory, gives no request.
class ConductBall : public Behavior {
public:
    explicit ConductBall(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
