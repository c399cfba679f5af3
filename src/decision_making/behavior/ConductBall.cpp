/*
 * Aims the shared FollowLine along the line from the ball to the opponent goal centre, and takes
 * FollowLine's request as its own.
 */
#include "decision_making/behavior/ConductBall.h"

#include <cmath>

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/Modeling.h"
#include "representations/FinitePose.h"

namespace decision_making {
namespace behavior {

void ConductBall::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const tesmera_lib::math::Pose2D &ball = world.getBall().getPosition();
    if (factory == nullptr || !representations::isFinitePose(ball)) {
        movementRequest.reset();
        return;
    }
    const auto goal = world.getTheirGoalPosition();
    // Field-frame angle from the ball to the goal: ball (0, 0) and goal (4, 4) give about 0.785
    // rad.
    const double angle = std::atan2(goal.y - ball.translationY, goal.x - ball.translationX);
    FollowLine &followLine = factory->getFollowLine();
    // The line is reset every cycle, so a line left by another user of the shared FollowLine does
    // not carry over.
    followLine.setLine(angle, tesmera_lib::math::Vector2<double>(ball.translationX, ball.translationY));
    delegateTo(followLine, modeling);
}

} // namespace behavior
} // namespace decision_making
