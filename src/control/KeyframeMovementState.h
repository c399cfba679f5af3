#ifndef CONTROL_KEYFRAMEMOVEMENTSTATE_H
#define CONTROL_KEYFRAMEMOVEMENTSTATE_H

#include <memory>

#include "control/KeyframeRequest.h"
#include "control/MotionState.h"

namespace control {

// Plays the requested keyframe page to its end; requests arriving meanwhile
// are ignored, except a get-up, which ends any page but another get-up.
class KeyframeMovementState : public IControlMovementSystem {
public:
    using IControlMovementSystem::IControlMovementSystem;

    MotionStateType::MOTION_STATE_TYPE getType() const override;
    MotionStateTransition onSetMovement(const std::shared_ptr<MovementRequest> &newRequest) override;
    void control(const MotionInput &input) override;
    bool hasFinished() override;

private:
    std::shared_ptr<KeyframeRequest> request;
};

} // namespace control

#endif
