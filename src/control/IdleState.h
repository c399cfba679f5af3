#ifndef CONTROL_IDLESTATE_H
#define CONTROL_IDLESTATE_H

#include "control/MotionState.h"

namespace control {

// No motion: the machine keeps the posture the last motion left (all zero
// before the first) and waits for a request to start one.
class IdleState : public MotionState {
public:
    using MotionState::MotionState;

    MotionStateType::MOTION_STATE_TYPE getType() const override;
    MotionStateTransition onSetMovement(const std::shared_ptr<MovementRequest> &request) override;
    void control(const MotionInput &) override {}
};

} // namespace control

#endif
