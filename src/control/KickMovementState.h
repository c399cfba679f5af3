#ifndef CONTROL_KICKMOVEMENTSTATE_H
#define CONTROL_KICKMOVEMENTSTATE_H

#include "control/IControlSystem.h"
#include "control/MotionState.h"

namespace control {

// Runs the ZMP kick with the right foot to its end; requests arriving
// meanwhile are ignored.
class KickMovementState : public MotionState, public IControlMovementSystem {
public:
    explicit KickMovementState(ControlStateMachine &machine);

    MotionStateType::MOTION_STATE_TYPE getType() const override;
    void onControlMovement() override;
    MotionStateTransition onCurrentMovementEnded() override;

    void control(perception::Perception &perception, modeling::Modeling &modeling) override;
    bool hasFinished() override;
};

} // namespace control

#endif
