#ifndef CONTROL_KICKMOVEMENTSTATE_H
#define CONTROL_KICKMOVEMENTSTATE_H

#include "control/MotionState.h"

namespace control {

// Runs the ZMP kick with the right foot to its end; requests arriving
// meanwhile are ignored, except a get-up.
class KickMovementState : public IControlMovementSystem {
public:
    using IControlMovementSystem::IControlMovementSystem;

    MotionStateType::MOTION_STATE_TYPE getType() const override;
    void control(const MotionInput &input) override;
    bool hasFinished() override;
};

} // namespace control

#endif
