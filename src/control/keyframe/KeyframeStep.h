#ifndef CONTROL_KEYFRAME_KEYFRAMESTEP_H
#define CONTROL_KEYFRAME_KEYFRAMESTEP_H

#include <vector>

#include "representations/NaoJoints.h"

namespace control {
namespace keyframe {

// One posture of a keyframe motion and the time, in seconds, to reach it from
// the previous one (for the first step: from wherever the robot stands).
class KeyframeStep {
public:
    KeyframeStep() = default;
    // The 22 angles in joint index order.
    KeyframeStep(const std::vector<double>& joints, double duration);
    virtual ~KeyframeStep() = default;

    representations::NaoJoints& getJoints() { return joints; }
    double& getDuration() { return duration; }

private:
    representations::NaoJoints joints;
    double duration = 0.0;
};

} // namespace keyframe
} // namespace control

#endif
