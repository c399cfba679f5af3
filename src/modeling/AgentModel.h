#ifndef MODELING_AGENTMODEL_H
#define MODELING_AGENTMODEL_H

#include "modeling/AgentModelParams.h"
#include "modeling/BodyModel.h"
#include "modeling/NumericalGuard.h"
#include "modeling/state_estimation/TorsoObserver.h"
#include "representations/ForceResistanceData.h"
#include "tesmera_lib/math/Pose3D.h"
#include "tesmera_lib/math/Vector3.h"

namespace perception {
class AgentPerception;
}

namespace modeling {

// The agent's model of its own body, brought up to date from each cycle's
// perception: the pose of every body part, the centre of mass, whether and
// how the robot has fallen, and where its camera is relative to the ground.
//
// Root frame: on the sole plane of the support foot, below the torso centre;
// z up, x the torso's forward direction (no yaw relative to the torso), y to
// the left. Vision is moved into it with the camera transform.
//
// Accelerometer axes are kept as perceived: x to the robot's right, y
// forward, z up, m/s². Lying face down reads y of about -9.8, on the back
// +9.8, on a side |x| of about 9.8.
class AgentModel {
public:
    // A foot whose sensor reads more vertical force than this (N) stands.
    static constexpr double FOOT_FORCE_THRESHOLD = 2.0;
    // Weight of the newest accelerometer reading in the low-pass filter.
    static constexpr double ACCELERATION_FILTER_FACTOR = 0.1;
    // A filtered acceleration beyond this (m/s²) along the forward or the
    // sideways axis means the robot lies on that side; gravity along the
    // trunk means it stands. With the filter factor above, a sustained 9.8
    // crosses it on the eleventh cycle from rest (about 0.22 s).
    static constexpr double FALLEN_ACCELERATION = 6.5;

    explicit AgentModel(int agentNumber, const AgentModelParams &params = AgentModelParams());
    virtual ~AgentModel() = default;

    void setParams(const AgentModelParams &params) { this->params = params; }
    const AgentModelParams &getParams() const { return params; }

    // One cycle. Estimates that come out not finite are not published: the
    // previous ones stay, and one line goes to standard error.
    void update(const perception::AgentPerception &perception);
    // Advances the torso observer by the time since its last step, or resets
    // it while the robot lies on the ground. Part of update() only when the
    // params switch it on.
    void updateTorsoObserver(const perception::AgentPerception &perception);

    // All comparisons are strict: exactly FALLEN_ACCELERATION is not fallen.
    bool hasFallen() const;
    bool hasFallenFront() const;
    bool hasFallenBack() const;
    bool hasFallenSide() const;
    bool leftFootTouchsGround() const;
    bool rightFootTouchsGround() const;

    // This cycle's readings, as perceived (gyroscope rad/s, accelerometer m/s²).
    const tesmera_lib::math::Vector3<double> &getTorsoAngularVelocity() const { return angularVelocity; }
    const tesmera_lib::math::Vector3<double> &getTorsoAcceleration() const { return acceleration; }
    const tesmera_lib::math::Vector3<double> &getFilteredAcceleration() const { return filteredAcceleration; }
    // Whole-body centre of mass in the torso frame (m).
    const tesmera_lib::math::Vector3<double> &getCenterOfMass() const { return centerOfMass; }
    // The camera's (head centre's) pose in the root frame: its translation's
    // z is the head's height above the ground.
    const tesmera_lib::math::Pose3D &getFromCameraToRootTransform() const { return fromCameraToRootTransform; }
    const BodyModel &getBodyModel() const { return bodyModel; }
    // This cycle's measured joint angles, as perceived (rad).
    const representations::NaoJoints &getNaoJoints() const { return joints; }
    const state_estimation::TorsoObserver &getTorsoObserver() const { return torsoObserver; }
    int getAgentNumber() const { return agentNumber; }

private:
    // The camera transform for this cycle's joint angles and foot forces.
    tesmera_lib::math::Pose3D computeFromCameraToRootTransform() const;

    AgentModelParams params;
    state_estimation::TorsoObserver torsoObserver;
    // Server time of the observer's last step; negative before the first.
    double torsoObserverTime = -1.0;
    tesmera_lib::math::Vector3<double> filteredAcceleration;
    tesmera_lib::math::Vector3<double> acceleration;
    tesmera_lib::math::Vector3<double> angularVelocity;
    representations::ForceResistanceData leftFootForce;
    representations::ForceResistanceData rightFootForce;
    BodyModel bodyModel;
    representations::NaoJoints joints;
    tesmera_lib::math::Vector3<double> centerOfMass;
    tesmera_lib::math::Pose3D fromCameraToRootTransform;
    int agentNumber;
    NumericalGuard cameraGuard{"camera transform"};
    NumericalGuard centerOfMassGuard{"centre of mass"};
};

} // namespace modeling

#endif
