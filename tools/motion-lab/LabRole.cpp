/*
 * Keeps one task, picked by the trial through stand, goTo, walk, kickTo, dribble or goBehindBall,
 * and each cycle behaveMovement turns it into a movementRequest from one of the factory's
 * behaviours. The setters only store the task and its argument, so a new task takes effect on the
 * next behaveMovement. behaveSee fills lookRequest: the player's own look while kicking or
 * dribbling, else the lab's head scan sampled at the world model's time. kickRequestCycles counts
 * the cycles in which the kick behaviour sat in its KICK state.
 */
#include "LabRole.h"

#include <cmath>

#include "control/LookRequest.h"
#include "control/WalkRequest.h"
#include "decision_making/behavior/AttackBehavior.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/FocusBall.h"
#include "decision_making/behavior/KickBehavior.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "modeling/Modeling.h"

namespace motion_lab {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

void LabRole::goTo(const Pose2D &target) {
    task = Task::GO_TO_POSE;
    pose = target;
}

void LabRole::walk(const Pose2D &walkVelocity) {
    task = Task::WALK;
    velocity = walkVelocity;
}

void LabRole::kickTo(const Vector2<double> &target) {
    task = Task::KICK;
    kickTarget = target;
}

// Example: ball (0,0), goal (15,0), so u=(1,0), n=(0,1) and heading 0. A robot at (-1,0.5) has
// along=-1, at most -0.3, and gets the pose (-0.2,0). A robot at (1,-0.5) has along=1 and a
// negative side product, so side=-1 and it gets (-0.6,-0.6), beside and behind the ball on its own
// side.
Pose2D LabRole::behindBallTarget(const Vector2<double> &self, const Vector2<double> &ball,
                                 const Vector2<double> &goal) {
    Vector2<double> toGoal = goal - ball;
    const double length = toGoal.abs();
    // A ball on the goal's centre: any direction will do.
    const Vector2<double> u = length > 1e-6 ? toGoal / length : Vector2<double>(1.0, 0.0);
    const Vector2<double> n(-u.y, u.x);
    const double heading = std::atan2(u.y, u.x);
    const Vector2<double> relative = self - ball;
    const double along = relative.x * u.x + relative.y * u.y;
    if (along <= -BEHIND_MARGIN) {
        const Vector2<double> behind = ball - u * BEHIND_BALL;
        return Pose2D(heading, behind.x, behind.y);
    }
    // A robot exactly on the line to the goal (product 0) passes on the n side.
    const double side = relative.x * n.x + relative.y * n.y >= 0.0 ? 1.0 : -1.0;
    const Vector2<double> beside = ball - u * AROUND_BALL + n * (side * AROUND_BALL);
    return Pose2D(heading, beside.x, beside.y);
}

void LabRole::behaveMovement(modeling::Modeling &modeling) {
    const auto &world = modeling.getWorldModel();
    switch (task) {
    case Task::STAND:
        return;
    case Task::WALK:
        movementRequest = std::make_shared<control::WalkRequest>(velocity);
        return;
    case Task::GO_TO_POSE:
        navigateTo(modeling, pose);
        return;
    case Task::KICK: {
        auto &kick = factory.getKickBehavior();
        kick.setTarget(kickTarget);
        kick.behave(modeling);
        movementRequest = kick.getMovementRequest();
        // Counts only cycles the behaviour spends in KICK, not the walk-up, so a trial can tell
        // whether the kick was asked for at all.
        if (kick.getState() == decision_making::behavior::KickBehavior::KICK) {
            ++kickRequestCycles;
        }
        return;
    }
    case Task::DRIBBLE: {
        // A ball that is not relevant gives no usable distance or position, so the robot turns on
        // the spot until it is seen again.
        if (!world.getBall().isRelevant()) {
            movementRequest = std::make_shared<control::WalkRequest>(Pose2D(SEARCH_TURN_RATE, 0.0, 0.0));
            return;
        }
        // The static_casts give both branches of the conditional the common type Behavior&, so
        // either factory behaviour can be bound to one reference.
        decision_making::behavior::Behavior &step =
            world.getDistanceSelfToBall() < decision_making::behavior::AttackBehavior::CLOSE_TO_BALL_DISTANCE
                ? static_cast<decision_making::behavior::Behavior &>(factory.getDribbleBall())
                : static_cast<decision_making::behavior::Behavior &>(factory.getNavigateToBall());
        step.behave(modeling);
        movementRequest = step.getMovementRequest();
        return;
    }
    case Task::GO_BEHIND_BALL: {
        if (!world.getBall().isRelevant()) {
            movementRequest = std::make_shared<control::WalkRequest>(Pose2D(SEARCH_TURN_RATE, 0.0, 0.0));
            return;
        }
        const Pose2D &self = world.getSelf().getPosition();
        const Pose2D &ball = world.getBall().getPosition();
        const auto goal = world.getTheirGoalPosition();
        navigateTo(modeling, behindBallTarget(Vector2<double>(self.translationX, self.translationY),
                                              Vector2<double>(ball.translationX, ball.translationY),
                                              Vector2<double>(goal.x, goal.y)));
        return;
    }
    }
}

void LabRole::navigateTo(modeling::Modeling &modeling, const Pose2D &target) {
    auto &navigation = factory.getNavigatePosition();
    navigation.setTarget(target);
    navigation.behave(modeling);
    movementRequest = navigation.getMovementRequest();
}

void LabRole::behaveSee(modeling::Modeling &modeling) {
    // Kicking and dribbling, the head does what the player's roles do with it.
    if (task == Task::KICK || task == Task::DRIBBLE) {
        look(modeling);
        return;
    }
    // The scan is a function of server time alone, so it runs the same whatever the task was
    // before.
    lookRequest = std::make_shared<control::LookRequest>(scan.at(modeling.getWorldModel().getTime()));
}

} // namespace motion_lab
