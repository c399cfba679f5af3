#include "control/keyframe/KeyframeStep.h"

namespace control {
namespace keyframe {

// Copies the angle list into the step's posture and keeps its duration.
KeyframeStep::KeyframeStep(const std::vector<double>& joints, double duration)
    : joints(joints), duration(duration) {}

} // namespace keyframe
} // namespace control
