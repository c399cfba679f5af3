#include "action/BeamEffector.h"

#include "action/NumberFormat.h"
#include "tesmera_lib/math/MathUtils.h"

namespace action {

BeamEffector::BeamEffector(const tesmera_lib::math::Pose2D &pose) : pose(pose) {}

std::string BeamEffector::toString() const {
    // The pose turns in radians like everything inside the agent; the server
    // wants the beam rotation in degrees.
    const double rotation = tesmera_lib::math::MathUtils::radiansToDegrees(pose.psi);
    return "(beam " + formatNumber(pose.translationX) + " " + formatNumber(pose.translationY) + " " +
           formatNumber(rotation) + ")";
}

} // namespace action
