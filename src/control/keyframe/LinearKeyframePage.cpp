#include "control/keyframe/LinearKeyframePage.h"

#include "tesmera_lib/math/LinearInterpolator.h"

namespace control {
namespace keyframe {

using representations::NaoJoints;

LinearKeyframePage::LinearKeyframePage(const std::string& name) : KeyframePage(name) {}

std::vector<double> LinearKeyframePage::interpolate() {
    const std::size_t k = static_cast<std::size_t>(currentStep);
    NaoJoints result = steps[k]->getJoints();
    // A zero-length next step is never blended towards: once reached the
    // current step has already moved past it, and before that the posture
    // holds (the guard only matters if the clock ever ran backwards).
    if (k + 1 < steps.size() && steps[k + 1]->getDuration() > 0.0) {
        const double s = currentTime * speedRate;
        tesmera_lib::math::LinearInterpolator<NaoJoints> blend(steps[k]->getJoints(), steps[k + 1]->getJoints());
        result = blend.interpolate((s - stepTimes[k]) / steps[k + 1]->getDuration());
    }
    std::vector<double> values(NaoJoints::NUM_HINGE_JOINTS);
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j) {
        values[j] = result.getValue(static_cast<NaoJoints::HINGE_JOINTS>(j));
    }
    return values;
}

void LinearKeyframePage::createInterpolators() {}

} // namespace keyframe
} // namespace control
