#ifndef CONTROL_KEYFRAME_SPLINEKEYFRAMEPAGE_H
#define CONTROL_KEYFRAME_SPLINEKEYFRAMEPAGE_H

#include <string>
#include <vector>

#include "control/keyframe/KeyframePage.h"
#include "tesmera_lib/math/SplineInterpolator.h"

namespace control {
namespace keyframe {

// Moves every joint along a natural cubic spline through all its step angles,
// so the motion has no corners at the postures.
class SplineKeyframePage : public KeyframePage {
public:
    SplineKeyframePage() = default;
    explicit SplineKeyframePage(const std::string& name);

    std::vector<double> interpolate() override;
    // Throws std::invalid_argument for fewer than three steps or step times
    // that do not strictly increase (a zero duration after the first step).
    void createInterpolators() override;

private:
    // One per joint, in joint index order.
    std::vector<tesmera_lib::math::SplineInterpolator> interpolators;
};

} // namespace keyframe
} // namespace control

#endif
