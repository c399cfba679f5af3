#ifndef CONTROL_CONTROLIMPL_H
#define CONTROL_CONTROLIMPL_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree_fwd.hpp>

#include "control/Control.h"
#include "control/ControlStateMachine.h"
#include "control/JointsController.h"
#include "control/LookRequest.h"
#include "control/MotionInput.h"
#include "control/MovementRequest.h"
#include "control/keyframe/KeyframePlayer.h"
#include "representations/NaoJoints.h"
#include "representations/RobotType.h"
#include "tesmera_lib/utils/patterns/Configurable.h"
#include "tesmera_lib/utils/patterns/Parameter.h"

namespace perception {
class AgentPerception;
}

namespace control {

// Motion control: the cycle's movement request goes to the motion state
// machine, the look request sets the neck, and the joint controller turns
// the desired angles into joint velocity commands. The motion engines work in
// joint directions of their own; the facade turns the measured angles into
// them and the desired angles back into the simulator's, the one place where
// that happens.
class ControlImpl : public Control, public tesmera_lib::utils::patterns::Configurable<ControlImpl> {
public:
    using Parameter = tesmera_lib::utils::patterns::Parameter<boost::property_tree::ptree, std::string>;

    // 1/(3.5 degrees): a joint 3.5 degrees off its target is commanded at
    // 1 rad/s.
    static constexpr double JOINTS_CONTROLLER_GAIN = 16.37022271802352;

    explicit ControlImpl(representations::RobotType::ROBOT_TYPE robotType);

    void control(perception::Perception &perception, decision_making::DecisionMaking &decisionMaking) override;
    tesmera_lib::math::Pose2D getWalkOdometry() override;
    representations::NaoJoints &getJointsCommands() override;

    // Reads the "control" branch of the configuration tree.
    void setParameter(Parameter &parameter);

    // What the motion state machine reads of the cycle's perception.
    static MotionInput motionInput(const perception::AgentPerception &agentPerception);
    // The motion step alone: store and deliver the request, run the machine
    // and take its posture into the simulator's joint directions.
    void handleMovementRequest(const std::shared_ptr<MovementRequest> &request, const MotionInput &input);
    // A present request overrides the neck: yaw := pan, pitch := tilt.
    void handleLookRequest(const std::shared_ptr<LookRequest> &request);

    keyframe::KeyframePlayer &getKeyframePlayer();
    void updateKeyframeMotionPlayer(const std::string &keyframeFolder);
    // Replaces the walk engine's active set; std::invalid_argument for a set
    // that cannot drive the walk.
    void setWalkingParameters(const walking::OmnidirectionalWalkZMPParams &params);

    // The desired angles of the last cycle, in the simulator's directions.
    const representations::NaoJoints &getJoints() const;
    ControlStateMachine &getStateMachine();

private:
    ControlStateMachine stateMachine;
    representations::NaoJoints joints;
    JointsController jointsController;
};

} // namespace control

#endif
