/*
 * Bundles references to a walk engine, a pose and a flag; each getter returns the referenced
 * object itself, so writes through it change the lender's state.
 */
#include "control/WalkInputDataSetter.h"

namespace control {

WalkInputDataSetter::WalkInputDataSetter(walking::OmnidirectionalWalkZMP &walkEngine,
                                         tesmera_lib::math::Pose2D &agentPose, bool &flag)
    : walkEngine(walkEngine), agentPose(agentPose), flag(flag) {}

walking::OmnidirectionalWalkZMP &WalkInputDataSetter::getWalkEngine() {
    return walkEngine;
}

tesmera_lib::math::Pose2D &WalkInputDataSetter::getAgentPose() {
    return agentPose;
}

bool &WalkInputDataSetter::getFlag() {
    return flag;
}

} // namespace control
