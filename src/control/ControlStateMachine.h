#ifndef CONTROL_CONTROLSTATEMACHINE_H
#define CONTROL_CONTROLSTATEMACHINE_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree_fwd.hpp>

#include "control/IControlSystem.h"
#include "control/MotionInput.h"
#include "control/MotionState.h"
#include "control/MovementRequest.h"
#include "control/MovementSwitchSmoother.h"
#include "control/keyframe/KeyframePlayer.h"
#include "control/kick/KickZMP.h"
#include "control/walking/InverseKinematics.h"
#include "control/walking/OmnidirectionalWalkZMP.h"
#include "representations/NaoJoints.h"
#include "representations/RobotType.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/utils/patterns/Configurable.h"
#include "tesmera_lib/utils/patterns/Parameter.h"

namespace control {

// Decides which motion generator drives the joints and leaves the desired
// posture of each cycle in joints, in the motion engines' joint directions
// (the facade turns them into the simulator's).
//
// Events and reactions:
//   Idle:     SetMovement -> store the request; walk request -> Walk, kick
//             request -> Kick, keyframe request -> Keyframe.
//   Walk:     SetMovement -> store a present request; any other kind than a
//             walk asks the walk to stop; ControlMovement -> walk step;
//             CurrentMovementEnded -> Idle.
//   Kick:     ControlMovement -> kick step; CurrentMovementEnded -> Idle.
//   Keyframe: ControlMovement -> keyframe step; CurrentMovementEnded -> Idle.
// A kick or keyframe therefore always runs to its end, and a walk finishes
// its step and stops before another motion starts, from Idle, in the next
// cycle that still asks for it.
//
// Motion time is the server's simulation clock ("now" of the time
// perceptor), which always runs; the game-state clock stands still before
// kick-off and between halves, and a fallen robot could never get up by it.
class ControlStateMachine : public IControlSystem,
                            public tesmera_lib::utils::patterns::Configurable<ControlStateMachine> {
public:
    using Parameter = tesmera_lib::utils::patterns::Parameter<boost::property_tree::ptree, std::string>;

    // Joint difference (0.1 degree) below which the easing into a motion ends.
    static constexpr double SMOOTHING_TOLERANCE = 0.0017453292519943296;

    // The walk and the kick place the feet with the leg lengths of the
    // robot type.
    explicit ControlStateMachine(representations::RobotType::ROBOT_TYPE robotType);
    ~ControlStateMachine() override;

    // Reads the "stateMachine" branch of the configuration tree. Walk and
    // kick parameter sets that cannot drive their engine are refused with
    // std::invalid_argument naming the file and the key.
    void setParameter(Parameter &parameter);

    // Stores the request of this cycle, an empty one too.
    void setMovementRequest(const std::shared_ptr<MovementRequest> &request);
    // Delivers the SetMovement event carrying the request.
    void processSetMovement(const std::shared_ptr<MovementRequest> &request);
    // One cycle: the current state's step, then its end if the step posted
    // one; the cycle's time is kept as the next step's start.
    void control(const MotionInput &input) override;

    // The start-up easing step of a motion: joints := the smoother's output
    // towards reference; ends the easing once joints are within
    // SMOOTHING_TOLERANCE of measured in every body joint.
    void smooth(const representations::NaoJoints &measured, const representations::NaoJoints &reference);

    // Called by a step whose motion has finished.
    void postCurrentMovementEnded();

    MotionStateType::MOTION_STATE_TYPE getCurrentStateType() const;
    representations::NaoJoints &getJoints();
    double getLastTime() const;
    const std::shared_ptr<MovementRequest> &getMovementRequest() const;
    bool isSmoothing() const;
    void setSmoothing(bool smoothing);
    MovementSwitchSmoother &getSmoother();
    keyframe::KeyframePlayer &getKeyframePlayer();
    walking::OmnidirectionalWalkZMP &getWalkEngine();
    kick::KickZMP &getKickEngine();
    // The walk engine's odometry of this cycle; zero in every cycle in
    // which the walk did not advance.
    const tesmera_lib::math::Pose2D &getWalkOdometry() const;
    void setWalkOdometry(const tesmera_lib::math::Pose2D &odometry);

private:
    void setWalkParameter(Parameter &walkBranch);
    std::unique_ptr<MotionState> createState(MotionStateType::MOTION_STATE_TYPE type);
    void transit(const MotionStateTransition &transition);

    MovementSwitchSmoother smoother;
    keyframe::KeyframePlayer keyframePlayer;
    double lastTime = 0.0;
    representations::NaoJoints joints;
    std::shared_ptr<MovementRequest> request;
    bool smoothing = true;
    walking::InverseKinematics kickInverseKinematics;
    kick::KickZMP kick;
    walking::InverseKinematics walkInverseKinematics;
    walking::OmnidirectionalWalkZMP walk;
    tesmera_lib::math::Pose2D walkOdometry;
    std::unique_ptr<MotionState> state;
    bool currentMovementEnded = false;
};

} // namespace control

#endif
