/*
 * Decides each cycle how to take the ball toward the opponent goal. calculateDribbleDirection
 * rebuilds a potential field at the ball from the goal, the nearby players and the borders. behave
 * turns the field's direction into an angle and switches between APPROACH and CONDUCT on bearing
 * and heading errors. It then hands the cycle to one sibling from the factory: FollowLine while
 * conducting, NavigateToBall when pressed, and CircleBall otherwise. The state persists between
 * cycles.
 */
#include "decision_making/behavior/DribbleBall.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "decision_making/behavior/BehaviorFactory.h"
#include "modeling/Modeling.h"
#include "representations/FinitePose.h"
#include "tesmera_lib/math/MathUtils.h"
#include "utils/roboviz/Roboviz.h"

namespace decision_making {
namespace behavior {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

namespace {

DribbleBall::Vector2 planar(const Pose2D &pose) {
    return DribbleBall::Vector2(pose.translationX, pose.translationY);
}

// The players' positions, in the list's order.
std::vector<DribbleBall::Vector2> positionsOf(const std::vector<const representations::OtherPlayer *> &players) {
    // Keeps the world model's order; an empty list gives an empty vector.
    std::vector<DribbleBall::Vector2> positions;
    for (const representations::OtherPlayer *player : players) {
        positions.push_back(planar(player->getPosition()));
    }
    return positions;
}

} // namespace

DribbleBall::DribbleBall(BehaviorFactory *factory) : Behavior(factory) {}

DribbleBall::Vector2 DribbleBall::calculateDribbleDirection(const Vector2 &ball, const modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const auto goal3 = world.getTheirGoalPosition();
    const Vector2 goal(goal3.x, goal3.y);
    const Vector2 toGoal = goal - ball;
    // Without clearing, the objects of earlier calls would pile up in the field.
    field.clear();
    field.addOpponentsNear(positionsOf(world.getOpponents()), ball, toGoal, OPPONENT_INFLUENCE_RADIUS);
    field.addTeammatesNear(positionsOf(world.getTeammates()), ball, toGoal, TEAMMATE_INFLUENCE_RADIUS);
    // The test is strict: at exactly 1.05 m the ball is neither in front of the mouth nor off it,
    // so it gets the x-border only in the own half.
    const bool inFrontOfGoal = std::abs(ball.y) < GOAL_HALF_WIDTH;
    // The goal lines push only off the goal mouth and in the own half:
    // in front of the opponent goal the ball should cross its line.
    if (std::abs(ball.y) > GOAL_HALF_WIDTH || ball.x < 0.0) {
        field.addXFieldBorder(ball);
    }
    field.addYFieldBorder(ball);
    const double toGoalDistance = toGoal.abs();
    // Close in front of the goal the pull moves behind the line, so that
    // the ball is pushed through rather than onto it.
    const Vector2 target =
        inFrontOfGoal ? Vector2(goal.x + std::max(GOAL_APPROACH_DISTANCE - toGoalDistance, 0.0), goal.y) : goal;
    // Example: in front of the goal, 1 m from its centre, the target lies 2 m behind the centre
    // and three dipoles pull. At 4 m there is one dipole, at the centre.
    const int dipoles = toGoalDistance < DIPOLE_BOOST_DISTANCE ? 3 : 1;
    for (int k = 0; k < dipoles; ++k) {
        field.addTargetDipole(target, 0.0);
    }
    dribbleDirection = field.calculateFieldDirection(ball);
    return dribbleDirection;
}

void DribbleBall::behave(modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D self = world.getSelf().getPosition();
    const Pose2D ballPose = world.getBall().getPosition();
    // With no factory, or a robot or ball pose that is not finite, the request is cleared and the
    // state and field stay as they were.
    if (factory == nullptr || !representations::isFinitePose(self) || !representations::isFinitePose(ballPose)) {
        movementRequest.reset();
        return;
    }
    const Vector2 ball = planar(ballPose);
    const Vector2 direction = calculateDribbleDirection(ball, modeling);
    const double phi = std::atan2(direction.y, direction.x);
    drawDebug(modeling, ball, phi);

    const Vector2 toBall = ball - planar(self);
    // Heading error compares where the robot looks with the dribble angle. Bearing error compares
    // the robot-to-ball direction with it, and is zero when the robot stands right behind the
    // ball.
    const double headingError = std::abs(MathUtils::normalizeAngle(self.psi - phi));
    const double bearingError = std::abs(MathUtils::normalizeAngle(std::atan2(toBall.y, toBall.x) - phi));
    if (state == APPROACH) {
        if (bearingError < ENTER_BEARING_ERROR && headingError < ENTER_HEADING_ERROR) {
            state = CONDUCT;
        }
    } else if ((bearingError > LEAVE_BEARING_ERROR || headingError > LEAVE_HEADING_ERROR) &&
               toBall.abs() > LEAVE_CONDUCT_DISTANCE) {
        // Within 0.1 m of the ball the robot keeps conducting however large the errors grow.
        state = APPROACH;
    }

    if (state == CONDUCT) {
        FollowLine &followLine = factory->getFollowLine();
        followLine.setLine(phi, ball);
        delegateTo(followLine, modeling);
        return;
    }
    const representations::OtherPlayer &opponent = world.getOpponentClosestFromBall();
    // An opponent that is not relevant is ignored, even when its stored position is near the ball.
    const bool pressed = opponent.isRelevant() && (planar(opponent.getPosition()) - ball).abs() < PRESSING_DISTANCE;
    const bool inCorner = std::abs(ball.y) > GOAL_HALF_WIDTH && ball.x > CORNER_X;
    // Example: with the ball mid-field, an opponent 0.5 m from it and the robot 3 m away, the
    // robot walks straight to the ball; at 0.8 m away it circles instead.
    if (pressed && !inCorner && toBall.abs() > PRESSED_CIRCLE_DISTANCE) {
        delegateTo(factory->getNavigateToBall(), modeling);
        return;
    }
    CircleBall &circle = factory->getCircleBall();
    // Set before the run, since the shared CircleBall keeps whatever angle it was given last.
    circle.setDribbleDirection(phi);
    delegateTo(circle, modeling);
}

void DribbleBall::drawDebug(const modeling::Modeling &modeling, const Vector2 &ball, double direction) const {
    const std::string agent = std::to_string(modeling.getAgentNumber());
    const auto drawing = utils::roboviz::Roboviz::getInstance();
    const Pose2D self = modeling.getWorldModel().getSelf().getPosition();
    // Marks the robot with a 0.2 m circle and the dribble angle with a unit-length line from the
    // ball on the ground plane.
    drawing->drawCircle(agent + ".DribbleBallAgent", static_cast<float>(self.translationX),
                        static_cast<float>(self.translationY), 0.2f, utils::roboviz::Roboviz::THIN,
                        utils::roboviz::Roboviz::YELLOW);
    drawing->drawLine(agent + ".dribbleBallDirection", static_cast<float>(ball.x), static_cast<float>(ball.y), 0.0f,
                      static_cast<float>(ball.x + std::cos(direction)), static_cast<float>(ball.y + std::sin(direction)),
                      0.0f, utils::roboviz::Roboviz::MEDIUM, utils::roboviz::Roboviz::YELLOW);
}

} // namespace behavior
} // namespace decision_making
