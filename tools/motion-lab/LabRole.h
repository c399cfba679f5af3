#ifndef MOTION_LAB_LABROLE_H
#define MOTION_LAB_LABROLE_H

#include <memory>

#include "HeadScan.h"
#include "decision_making/RoleStrategy.h"
#include "decision_making/role/Role.h"
#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// The lab's own role, for trials that measure the decision core: it runs
// one navigation task that the trial picks, and scans with the head while
// it does, as the navigation trials were measured; kicking, it looks as the
// player's roles do. Field frame, own goal at x = -15.
class LabRole : public decision_making::role::Role {
public:
    // Distances of the approach to the ball, m: the pose it ends in behind
    // the ball, and how far to the side it passes a ball it meets from the
    // front.
    static constexpr double BEHIND_BALL = 0.2;
    static constexpr double AROUND_BALL = 0.6;
    // Behind the ball means at least this far behind it along the line to
    // the goal before the last approach starts.
    static constexpr double BEHIND_MARGIN = 0.3;
    // A role that has lost the ball turns on the spot to find it (rad/s,
    // counter-clockwise), as the player's own roles do.
    static constexpr double SEARCH_TURN_RATE = Role::LOST_BALL_TURN_RATE;

    enum class Task { STAND, GO_BEHIND_BALL, GO_TO_POSE, WALK, KICK, DRIBBLE };

    void stand() { task = Task::STAND; }
    // Behind the ball, facing the opponent goal's centre; while the ball is
    // lost, turning on the spot to find it.
    void goBehindBall() { task = Task::GO_BEHIND_BALL; }
    void goTo(const tesmera_lib::math::Pose2D &pose);
    // A fixed walk velocity (psi rad/s, x and y m/s, robot frame).
    void walk(const tesmera_lib::math::Pose2D &velocity);
    // The player's own kick behaviour, sending the ball to `target`, with
    // the roles' own look (Role::look) instead of the scan.
    void kickTo(const tesmera_lib::math::Vector2<double> &target);
    // The attack without its kicks: the player's dribbling within
    // AttackBehavior::CLOSE_TO_BALL_DISTANCE of the ball, its walk to the
    // ball farther off; the look as for kicking.
    void dribble() { task = Task::DRIBBLE; }
    // How many cycles so far the kick behaviour asked for the kick itself,
    // not a walk. The core skips the role while the robot lies, so a count
    // that did not move says nothing was asked this cycle.
    long kickRequests() const { return kickRequestCycles; }

    // Where GO_BEHIND_BALL heads this cycle for a robot at `self` and the ball
    // at `ball`, with the goal at `goal`: straight to the pose behind the
    // ball when the robot is behind it already, else to a point beside the
    // ball on the robot's side first.
    static tesmera_lib::math::Pose2D behindBallTarget(const tesmera_lib::math::Vector2<double> &self,
                                                      const tesmera_lib::math::Vector2<double> &ball,
                                                      const tesmera_lib::math::Vector2<double> &goal);

protected:
    void behaveMovement(modeling::Modeling &modeling) override;
    void behaveSee(modeling::Modeling &modeling) override;

private:
    void navigateTo(modeling::Modeling &modeling, const tesmera_lib::math::Pose2D &target);

    Task task = Task::STAND;
    tesmera_lib::math::Pose2D pose;
    tesmera_lib::math::Vector2<double> kickTarget;
    long kickRequestCycles = 0;
    tesmera_lib::math::Pose2D velocity;
    // ±60° keeps the ball and the goal's landmarks in view most of the time.
    HeadScan scan{1.0471975511965976, 4.0, 0.0};
};

// Hands the decision core the lab's role, whatever the player's number.
class LabRoleStrategy : public decision_making::RoleStrategy {
public:
    decision_making::role::Role *getRole(modeling::Modeling &) override { return &role; }
    LabRole role;
};

} // namespace motion_lab

#endif
