#ifndef CONTROL_WALKMOVEMENTSTATE_H
#define CONTROL_WALKMOVEMENTSTATE_H

#include <memory>

#include "control/MotionState.h"
#include "control/WalkRequest.h"
#include "tesmera_lib/math/Pose2D.h"

namespace control {

// Drives the walk engine. A walk request with a new velocity or mode is
// taken up by the running walk; any other request makes the engine finish
// its step and stop, and the machine goes idle once it has stopped.
class WalkMovementState : public IControlMovementSystem {
public:
    using IControlMovementSystem::IControlMovementSystem;

    MotionStateType::MOTION_STATE_TYPE getType() const override;
    MotionStateTransition onSetMovement(const std::shared_ptr<MovementRequest> &request) override;
    void control(const MotionInput &input) override;
    bool hasFinished() override;

private:
    void takeWalkRequest();

    std::shared_ptr<WalkRequest> request;
    // The pose lent to walk requests with the walk engine; a walk request
    // reads only the engine.
    tesmera_lib::math::Pose2D agentPose;
    bool walkInputFlag = false;
};

} // namespace control

#endif
