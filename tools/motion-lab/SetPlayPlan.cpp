#include "SetPlayPlan.h"

#include <cmath>
#include <stdexcept>

#include "representations/PlayMode.h"

namespace motion_lab {

using representations::PlayMode;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

namespace {

// The robot at (x, y), facing the ball.
SetPlayPlan::SetPlay play(const std::string &label, int whenLeft, int whenRight, bool own, Vector2<double> ball,
                          double x, double y) {
    return {label, whenLeft, whenRight, own, ball, Pose2D(std::atan2(ball.y - y, ball.x - x), x, y), std::nullopt};
}

// The robot at (x, y) facing the ball where it left the field, `before`,
// from where the server moves it to `ball`.
SetPlayPlan::SetPlay moved(const std::string &label, int whenLeft, int whenRight, Vector2<double> before,
                           Vector2<double> ball, double x, double y) {
    SetPlayPlan::SetPlay moved = play(label, whenLeft, whenRight, true, ball, x, y);
    moved.robot.psi = std::atan2(before.y - y, before.x - x);
    moved.ballBefore = before;
    return moved;
}

} // namespace

const std::vector<SetPlayPlan::SetPlay> &SetPlayPlan::setPlays() {
    static const std::vector<SetPlay> table = {
        // Ours: from behind the ball, as the roles will come to it.
        play("set-play-kick-off", PlayMode::KICK_OFF_LEFT, PlayMode::KICK_OFF_RIGHT, true, {0.0, 0.0}, -2.5, 0.0),
        play("set-play-kick-in", PlayMode::KICK_IN_LEFT, PlayMode::KICK_IN_RIGHT, true, {3.0, 10.0}, 1.0, 8.0),
        // The server's corner spot: on the goal line, a quarter of the field's
        // and the goal's widths out (a ball's radius inside both).
        play("set-play-corner-kick", PlayMode::CORNER_KICK_LEFT, PlayMode::CORNER_KICK_RIGHT, true, {14.96, 5.49}, 13.0,
             3.5),
        // The ball went over their goal line beside the post, next to the
        // robot, which faces it; the server lays it on the corner spot.
        moved("set-play-corner-kick-moved", PlayMode::CORNER_KICK_LEFT, PlayMode::CORNER_KICK_RIGHT, {14.6, 1.2},
              {14.96, 5.49}, 14.0, 3.0),
        play("set-play-goal-kick", PlayMode::GOAL_KICK_LEFT, PlayMode::GOAL_KICK_RIGHT, true, {-13.0, 0.0}, -11.0, 1.5),
        play("set-play-free-kick", PlayMode::FREE_KICK_LEFT, PlayMode::FREE_KICK_RIGHT, true, {4.0, 2.0}, 2.0, 0.5),
        // Theirs: the robot 2.5 m from the ball on our goal's side.
        play("set-play-opponent-kick-off", PlayMode::KICK_OFF_RIGHT, PlayMode::KICK_OFF_LEFT, false, {0.0, 0.0}, -3.0,
             0.0),
        play("set-play-opponent-kick-in", PlayMode::KICK_IN_RIGHT, PlayMode::KICK_IN_LEFT, false, {3.0, 10.0}, 1.0, 8.0),
        play("set-play-opponent-corner-kick", PlayMode::CORNER_KICK_RIGHT, PlayMode::CORNER_KICK_LEFT, false,
             {-14.96, 5.49}, -13.0, 3.5),
        play("set-play-opponent-goal-kick", PlayMode::GOAL_KICK_RIGHT, PlayMode::GOAL_KICK_LEFT, false, {13.0, 0.0}, 10.5, 0.0),
        play("set-play-opponent-free-kick", PlayMode::FREE_KICK_RIGHT, PlayMode::FREE_KICK_LEFT, false, {-4.0, 2.0}, -6.5, 2.0),
    };
    return table;
}

const SetPlayPlan::SetPlay &SetPlayPlan::setPlay(const std::string &label) {
    for (const SetPlay &candidate : setPlays()) {
        if (candidate.label == label) {
            return candidate;
        }
    }
    throw std::invalid_argument("no set play for \"" + label + "\"");
}

int SetPlayPlan::serverMode(const SetPlay &play, representations::PlaySide::PLAY_SIDE side) {
    return side == representations::PlaySide::RIGHT ? play.whenRight : play.whenLeft;
}

} // namespace motion_lab
