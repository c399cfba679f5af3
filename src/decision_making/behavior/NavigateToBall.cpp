/*
 * Turns the ball's position into a pose target for the factory's shared NavigateToPosition, which
 * then produces the walk request. The target's heading is the direction from the robot to the
 * ball.
 */
#include "decision_making/behavior/NavigateToBall.h"

#include <cmath>

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/Modeling.h"
#include "representations/FinitePose.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::Pose2D;

void NavigateToBall::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D &self = world.getSelf().getPosition();
    const Pose2D &ball = world.getBall().getPosition();
    if (factory == nullptr || !representations::isFinitePose(self) || !representations::isFinitePose(ball)) {
        movementRequest.reset();
        return;
    }
    const double dx = ball.translationX - self.translationX;
    const double dy = ball.translationY - self.translationY;
    // Closer than FACING_DISTANCE, atan2 of a near-zero offset would swing with estimate noise, so
    // the own heading is kept. For example, dx 0.005 and dy 0.005 give about 0.007 m, so self.psi
    // is used.
    const double heading = std::hypot(dx, dy) < FACING_DISTANCE ? self.psi : std::atan2(dy, dx);
    NavigateToPosition &navigate = factory->getNavigatePosition();
    navigate.setTarget(Pose2D(heading, ball.translationX, ball.translationY));
    delegateTo(navigate, modeling);
}

} // namespace behavior
} // namespace decision_making
