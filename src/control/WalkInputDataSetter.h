#ifndef CONTROL_WALKINPUTDATASETTER_H
#define CONTROL_WALKINPUTDATASETTER_H

#include "tesmera_lib/math/Pose2D.h"

namespace control {
namespace walking {
class OmnidirectionalWalkZMP;
}

// What the walk state lends a walk request for one cycle, so that the
// request can drive the walk: the walk engine, the agent's current pose and
// a flag of the walk state. Holds references only; lives for one call.
class WalkInputDataSetter {
public:
    WalkInputDataSetter(walking::OmnidirectionalWalkZMP &walkEngine, tesmera_lib::math::Pose2D &agentPose,
                        bool &flag);
    virtual ~WalkInputDataSetter() = default;

    walking::OmnidirectionalWalkZMP &getWalkEngine();
    tesmera_lib::math::Pose2D &getAgentPose();
    bool &getFlag();

private:
    walking::OmnidirectionalWalkZMP &walkEngine;
    tesmera_lib::math::Pose2D &agentPose;
    bool &flag;
};

} // namespace control

#endif
