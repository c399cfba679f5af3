#include "decision_making/behavior/Keep.h"

#include <memory>

#include "control/KeyframeRequest.h"
#include "control/keyframe/KeyframeType.h"
#include "modeling/Modeling.h"

namespace decision_making {
namespace behavior {

using control::keyframe::KeyframeType;

double Keep::sideOffset(double ballX, double ballY, double selfX, double selfY) {
    return (ballX - selfX) / ballX * ballY + (ballY - selfY);
}

void Keep::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const auto &ball = world.getBall().getPosition();
    const auto &self = world.getSelf().getPosition();
    const double offset = sideOffset(ball.translationX, ball.translationY, self.translationX, self.translationY);
    // A ball on the halfway line gives an infinite offset toward its side;
    // on the centre spot, not a number: neither side, so block.
    const std::string &page = offset >= SIDE_MARGIN    ? KeyframeType::CATCH_LEFT
                              : offset <= -SIDE_MARGIN ? KeyframeType::CATCH_RIGHT
                                                       : KeyframeType::HOCKEY;
    movementRequest = std::make_shared<control::KeyframeRequest>(page, false);
}

} // namespace behavior
} // namespace decision_making
