/*
 * Runs one outfield cycle in a fixed order. computePoses fills the poses, distance and heading
 * error, changeState reads them, and act turns the chosen state into a request, mostly by handing
 * a target to the factory's navigation or conduct behaviours. The state carries over between
 * calls, which is how CONDUCT and ALIGN persist. With no factory, or a non-finite self or ball
 * pose, the request is cleared and the poses and state are left as they were.
 */
#include "decision_making/behavior/BasicBehavior.h"

#include <cmath>
#include <memory>

#include "control/KickRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/Modeling.h"
#include "representations/FinitePose.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

void BasicBehavior::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    if (factory == nullptr || !representations::isFinitePose(world.getSelf().getPosition()) ||
        !representations::isFinitePose(world.getBall().getPosition())) {
        movementRequest.reset();
        return;
    }
    computePoses(modeling);
    changeState(modeling);
    act(modeling);
}

void BasicBehavior::computePoses(const modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D &ball = world.getBall().getPosition();
    const Pose2D &self = world.getSelf().getPosition();
    const auto goal = world.getTheirGoalPosition();
    const double line = std::atan2(goal.y - ball.translationY, goal.x - ball.translationX);
    const double c = std::cos(line);
    const double s = std::sin(line);
    behindBallPose = Pose2D(line, ball.translationX - AGENT_RADIUS * c, ball.translationY - AGENT_RADIUS * s);
    kickingPose = Pose2D(line, ball.translationX - KICK_OFFSET * c, ball.translationY - KICK_OFFSET * s);
    // Beside the ball on the robot's side, swung off the line so that the
    // way there does not cross the ball.
    const double side = (self.translationY - ball.translationY) * c - (self.translationX - ball.translationX) * s;
    const double swing = line + (side >= 0.0 ? 1.0 : -1.0) * (M_PI / 2.0 + SAFE_ANGLE_DISPLACEMENT);
    safePose = Pose2D(line, ball.translationX + 2.0 * AGENT_RADIUS * std::cos(swing),
                      ball.translationY + 2.0 * AGENT_RADIUS * std::sin(swing));
    distanceToBehindBall =
        std::hypot(behindBallPose.translationX - self.translationX, behindBallPose.translationY - self.translationY);
    angleError = MathUtils::normalizeAngle(line - self.psi);
}

void BasicBehavior::changeState(const modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D &ball = world.getBall().getPosition();
    const Pose2D &self = world.getSelf().getPosition();
    const bool aligned = std::abs(angleError) <= SAFE_ANGLE_DISPLACEMENT;
    // Ahead along the line to the goal, not merely in x: the line may slant.
    const double along = (ball.translationX - self.translationX) * std::cos(behindBallPose.psi) +
                         (ball.translationY - self.translationY) * std::sin(behindBallPose.psi);
    const bool ballAhead = along > 0.0;
    const double toKick =
        std::hypot(kickingPose.translationX - self.translationX, kickingPose.translationY - self.translationY);
    const auto goal = world.getTheirGoalPosition();
    const bool shooting = std::hypot(goal.x - ball.translationX, goal.y - ball.translationY) < SHOOT_DISTANCE;

    // The first test that matches wins. So a robot that is not the closest stays in FORMATION
    // beyond 2 m, and a ball that is not ahead forces GO_SAFE even during conduct or a kick.
    if (!world.selfIsClosestToBall() && distanceToBehindBall > FORMATION_DISTANCE) {
        state = FORMATION;
    } else if (!ballAhead) {
        state = GO_SAFE;
    } else if (shooting && aligned && toKick < KICK_DISTANCE) {
        state = KICK;
    } else if (state == CONDUCT) {
        // Keeps pushing until the ball is lost off the feet or the way.
        if (distanceToBehindBall > CONDUCT_LEAVE_DISTANCE || std::abs(angleError) > 2.0 * SAFE_ANGLE_DISPLACEMENT) {
            state = GO_BEHIND;
        }
    } else if (distanceToBehindBall < ALIGN_DISTANCE) {
        // Within ALIGN_DISTANCE the state is chosen afresh from alignment, and once in CONDUCT it
        // holds out to CONDUCT_LEAVE_DISTANCE (1.2 m).
        state = aligned ? CONDUCT : ALIGN;
    } else if (state == ALIGN && distanceToBehindBall < CONDUCT_DISTANCE) {
        // Settling stays settling until it drifts clearly away.
    } else {
        // This also covers an ALIGN that has drifted beyond CONDUCT_DISTANCE.
        state = GO_BEHIND;
    }
}

void BasicBehavior::act(modeling::Modeling &modeling) {
    NavigateToPosition &navigate = factory->getNavigatePosition();
    switch (state) {
    case FORMATION:
        delegateTo(factory->getNavigateToStaticPosition(), modeling);
        break;
    case GO_SAFE:
        navigate.setTarget(safePose);
        delegateTo(navigate, modeling);
        break;
    case GO_BEHIND:
    case ALIGN:
        navigate.setTarget(behindBallPose);
        delegateTo(navigate, modeling);
        break;
    case CONDUCT:
        delegateTo(factory->getConductBall(), modeling);
        break;
    case KICK:
        // KICK issues its own bare request instead of delegating, and the default clears the
        // request for any unknown state.
        movementRequest = std::make_shared<control::KickRequest>();
        break;
    default:
        movementRequest.reset();
        break;
    }
}

} // namespace behavior
} // namespace decision_making
