#ifndef CONTROL_MOTIONSTATE_H
#define CONTROL_MOTIONSTATE_H

#include <memory>
#include <optional>

#include "control/MovementRequest.h"

namespace control {

class ControlStateMachine;

class MotionStateType {
public:
    enum MOTION_STATE_TYPE {
        IDLE = 0,
        WALK = 1,
        KICK = 2,
        KEYFRAME = 3,
    };
};

// The state to switch to after a reaction; empty to stay.
using MotionStateTransition = std::optional<MotionStateType::MOTION_STATE_TYPE>;

// One state of the motion state machine. The object is created when the
// state is entered and destroyed when it is left. Events arrive as calls;
// an event a state does not react to is ignored, which is what the defaults
// do. A step that sees its motion finish calls
// ControlStateMachine::postCurrentMovementEnded; the machine delivers that
// event right after the step, in the same cycle.
class MotionState {
public:
    explicit MotionState(ControlStateMachine &machine) : machine(machine) {}
    virtual ~MotionState() = default;

    MotionState(const MotionState &) = delete;
    MotionState &operator=(const MotionState &) = delete;

    virtual MotionStateType::MOTION_STATE_TYPE getType() const = 0;

    // A new movement request (possibly empty) for this cycle.
    virtual MotionStateTransition onSetMovement(const std::shared_ptr<MovementRequest> &) { return std::nullopt; }
    // The state's step of this cycle.
    virtual void onControlMovement() = 0;
    // The step posted that its motion has finished.
    virtual MotionStateTransition onCurrentMovementEnded() { return std::nullopt; }

protected:
    ControlStateMachine &machine;
};

} // namespace control

#endif
