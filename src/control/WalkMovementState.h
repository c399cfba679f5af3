#ifndef CONTROL_WALKMOVEMENTSTATE_H
#define CONTROL_WALKMOVEMENTSTATE_H

#include <memory>

#include "control/IControlSystem.h"
#include "control/MotionState.h"
#include "control/WalkRequest.h"
#include "tesmera_lib/math/Pose2D.h"

namespace control {

// Drives the walk engine. A walk request with a new velocity or mode is
// taken up by the running walk; any other request makes the engine finish
// its step and stop, and the machine goes idle once it has stopped.
class WalkMovementState : public MotionState, public IControlMovementSystem {
public:
    explicit WalkMovementState(ControlStateMachine &machine);

    MotionStateType::MOTION_STATE_TYPE getType() const override;
    MotionStateTransition onSetMovement(const std::shared_ptr<MovementRequest> &request) override;
    void onControlMovement() override;
    MotionStateTransition onCurrentMovementEnded() override;

    void control(perception::Perception &perception, modeling::Modeling &modeling) override;
    bool hasFinished() override;

private:
    void takeWalkRequest(modeling::Modeling &modeling);

    std::shared_ptr<WalkRequest> request;
    // The agent's pose lent to walk requests; stays at the origin until the
    // world model localises the agent.
    tesmera_lib::math::Pose2D agentPose;
    bool walkInputFlag = false;
};

} // namespace control

#endif
