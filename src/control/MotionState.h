#ifndef CONTROL_MOTIONSTATE_H
#define CONTROL_MOTIONSTATE_H

#include <memory>
#include <optional>

#include "control/IControlSystem.h"
#include "control/MovementRequest.h"

namespace control {

class ControlStateMachine;

class MotionStateType {
public:
    enum MOTION_STATE_TYPE : int {
        IDLE = 0,
        WALK = 1,
        KICK = 2,
        KEYFRAME = 3,
    };
};

// The state to switch to after a reaction; empty to stay.
using MotionStateTransition = std::optional<MotionStateType::MOTION_STATE_TYPE>;

// One state of the motion state machine. The object is created when the
// state is entered and destroyed when it is left. Events arrive as calls:
// a new movement request, the cycle's step (control), the end of the
// motion. An event a state does not react to is ignored, which is what the
// defaults do. A step that sees its motion finish calls
// ControlStateMachine::postCurrentMovementEnded; the machine delivers that
// event right after the step, in the same cycle.
class MotionState : public IControlSystem {
public:
    explicit MotionState(ControlStateMachine &machine) : machine(machine) {}
    MotionState(const MotionState &) = delete;
    MotionState &operator=(const MotionState &) = delete;

    virtual MotionStateType::MOTION_STATE_TYPE getType() const = 0;
    // A new movement request (possibly empty) for this cycle.
    virtual MotionStateTransition onSetMovement(const std::shared_ptr<MovementRequest> &) { return std::nullopt; }
    // The step posted that its motion has finished.
    virtual MotionStateTransition onCurrentMovementEnded() { return std::nullopt; }

protected:
    ControlStateMachine &machine;
};

// A state that plays a motion which ends by itself.
class IControlMovementSystem : public MotionState {
public:
    using MotionState::MotionState;

    virtual bool hasFinished() = 0;
    // A fallen robot's get-up request ends the running motion at once: the
    // get-up state takes over from the same cycle, without finishing steps.
    MotionStateTransition onSetMovement(const std::shared_ptr<MovementRequest> &request) override;
    // Every such motion ends in Idle.
    MotionStateTransition onCurrentMovementEnded() override { return MotionStateType::IDLE; }

protected:
    static bool isGetUp(const std::shared_ptr<MovementRequest> &request);

    // A state object lives from entry to exit, so these start fresh each
    // time the state is entered.
    bool firstCall = true;
    bool stopRequested = false;
};

} // namespace control

#endif
