#include "control/MovementSwitchSmoother.h"

#include <algorithm>

namespace control {

using representations::NaoJoints;

void MovementSwitchSmoother::set(const NaoJoints &reference) {
    this->reference = reference;
}

const NaoJoints &MovementSwitchSmoother::getReference() const {
    return reference;
}

NaoJoints MovementSwitchSmoother::smooth(const NaoJoints &measured) const {
    const NaoJoints difference = reference - measured;
    // A zero distance divides to infinity, which the clamp turns into 1.
    const double factor = std::min(1.0, MAXIMUM_JOINT_DISPLACEMENT / difference.lInfiniteNorm());
    return measured + difference * factor;
}

} // namespace control
