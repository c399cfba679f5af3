#include "modeling/SelfModel.h"

#include <cmath>

namespace modeling {

SelfModel::SelfModel(const FieldDescription &field) : field(field) {}

bool SelfModel::publishEstimate(const tesmera_lib::math::Pose2D &estimate) {
    const bool finite =
        std::isfinite(estimate.psi) && std::isfinite(estimate.translationX) && std::isfinite(estimate.translationY);
    if (!poseGuard.accept(finite)) {
        return false;
    }
    self.setPosition(estimate);
    return true;
}

} // namespace modeling
