#include "decision_making/behavior/kick_behavior/RelativeWithTargetExpectedPoseCalculator.h"

#include <cmath>

namespace decision_making {
namespace behavior {
namespace kick_behavior {

using tesmera_lib::math::Pose2D;

Pose2D RelativeWithTargetExpectedPoseCalculator::calculateExpectedPosition(const DataToFindExpectedPosition &data) {
    const double dx = data.target.translationX - data.ball.translationX;
    const double dy = data.target.translationY - data.ball.translationY;
    // atan2(0, 0) is 0, but say so rather than lean on it.
    const double direction = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx);
    const KickParameters rotated = KickParameters::rotated(data.kickParameters.getRelativeSelfPosition(), direction,
                                                           data.kickParameters.getSelfOrientation());
    return Pose2D(rotated.getSelfOrientation(), rotated.getRelativeSelfPosition().x,
                  rotated.getRelativeSelfPosition().y);
}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
