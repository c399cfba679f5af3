#ifndef CONTROL_KEYFRAMEMOVEMENTSTATE_H
#define CONTROL_KEYFRAMEMOVEMENTSTATE_H

#include <memory>

#include "control/IControlSystem.h"
#include "control/KeyframeRequest.h"
#include "control/MotionState.h"

namespace control {

// Plays the requested keyframe page to its end; requests arriving meanwhile
// are ignored.
class KeyframeMovementState : public MotionState, public IControlMovementSystem {
public:
    explicit KeyframeMovementState(ControlStateMachine &machine);

    MotionStateType::MOTION_STATE_TYPE getType() const override;
    void onControlMovement() override;
    MotionStateTransition onCurrentMovementEnded() override;

    void control(perception::Perception &perception, modeling::Modeling &modeling) override;
    bool hasFinished() override;

private:
    std::shared_ptr<KeyframeRequest> request;
};

} // namespace control

#endif
