#include "modeling/AgentModel.h"

#include <cmath>

#include "perception/AgentPerception.h"

namespace modeling {

using tesmera_lib::math::Pose3D;
using tesmera_lib::math::RotationMatrix;
using tesmera_lib::math::Vector3;

namespace {

bool isFinite(const Pose3D &pose) {
    return pose.rotation.c0.isFinite() && pose.rotation.c1.isFinite() && pose.rotation.c2.isFinite() &&
           pose.translation.isFinite();
}

// After a fall the observer starts again from a level torso: roll and pitch
// uncertain by about 0.1 rad, yaw (which nothing observes) taken as known.
void resetLevel(state_estimation::TorsoObserver &observer) {
    observer.reset(Eigen::Vector3d::Zero(), Eigen::Vector3d(0.01, 0.01, 1e-10).asDiagonal().toDenseMatrix());
}

} // namespace

AgentModel::AgentModel(int agentNumber, const AgentModelParams &params)
    : params(params), torsoObserver(state_estimation::TorsoObserverParams::getDefaultTorsoObserverParams()), agentNumber(agentNumber) {}

void AgentModel::update(const perception::AgentPerception &perception) {
    joints = perception.getNaoJoints();
    bodyModel.update(joints);

    acceleration = perception.getTorsoAcceleration();
    angularVelocity = perception.getTorsoAngularVelocities();
    leftFootForce = perception.getLeftFootForceResistanceData();
    rightFootForce = perception.getRightFootForceResistanceData();
    // The filter remembers: one reading that is not a number would make the
    // fall state unknowable for the rest of the match.
    if (acceleration.isFinite()) {
        filteredAcceleration =
            filteredAcceleration * (1 - ACCELERATION_FILTER_FACTOR) + acceleration * ACCELERATION_FILTER_FACTOR;
    }

    if (params.useTorsoObserverAttitude) {
        updateTorsoObserver(perception);
    }

    Pose3D camera = computeFromCameraToRootTransform();
    if (cameraGuard.accept(isFinite(camera))) {
        fromCameraToRootTransform = camera;
    }
    Vector3<double> mass = bodyModel.computeCenterOfMass();
    if (centerOfMassGuard.accept(mass.isFinite())) {
        centerOfMass = mass;
    }
}

void AgentModel::updateTorsoObserver(const perception::AgentPerception &perception) {
    const double now = perception.getGlobalTime();
    const double elapsed = torsoObserverTime < 0 ? 0.0 : now - torsoObserverTime;
    torsoObserverTime = now;
    if (hasFallen()) {
        resetLevel(torsoObserver);
        return;
    }
    torsoObserver.update(perception.getTorsoAcceleration(), perception.getTorsoAngularVelocities(), elapsed);
}

bool AgentModel::hasFallen() const {
    return hasFallenFront() || hasFallenBack() || hasFallenSide();
}

bool AgentModel::hasFallenFront() const {
    return filteredAcceleration.y < -FALLEN_ACCELERATION;
}

bool AgentModel::hasFallenBack() const {
    return filteredAcceleration.y > FALLEN_ACCELERATION;
}

bool AgentModel::hasFallenSide() const {
    return filteredAcceleration.x < -FALLEN_ACCELERATION || filteredAcceleration.x > FALLEN_ACCELERATION;
}

bool AgentModel::leftFootTouchsGround() const {
    return leftFootForce.getForce().z > FOOT_FORCE_THRESHOLD;
}

bool AgentModel::rightFootTouchsGround() const {
    return rightFootForce.getForce().z > FOOT_FORCE_THRESHOLD;
}

Pose3D AgentModel::computeFromCameraToRootTransform() const {
    const Pose3D left = bodyModel.getLeftLegEndEffectorTransform();
    const Pose3D right = bodyModel.getRightLegEndEffectorTransform();
    // The loaded foot stands; with both in the air, the lower one will land
    // first. Both loaded: the left.
    bool onLeft;
    if (leftFootTouchsGround()) {
        onLeft = true;
    } else if (rightFootTouchsGround()) {
        onLeft = false;
    } else {
        onLeft = std::fabs(left.translation.z) > std::fabs(right.translation.z);
    }
    const Pose3D &sole = onLeft ? left : right;

    // The torso's attitude over the ground: the inverse of the sole's
    // rotation (exact while the sole lies flat), or the observer's estimate.
    RotationMatrix attitude;
    if (params.useTorsoObserverAttitude) {
        attitude.rotateY(torsoObserver.getPitch()).rotateX(torsoObserver.getRoll());
    } else {
        attitude = sole.rotation.inverse();
        // The root frame turns with the torso: take away the yaw of the leg.
        const double yaw = attitude.getZAngle();
        if (!std::isnan(yaw)) {
            attitude = RotationMatrix().rotateZ(-yaw) * attitude;
        }
    }
    // Only the torso centre's height above the sole plane is kept.
    const double height = -(attitude * sole.translation).z;
    const Pose3D torsoInRoot(attitude, Vector3<double>(0, 0, height));
    return torsoInRoot * bodyModel.getTransformAtCenter(BodyPartType::HEAD);
}

} // namespace modeling
