#ifndef MOTION_LAB_PLAYPLAN_H
#define MOTION_LAB_PLAYPLAN_H

#include <string>
#include <vector>

#include "tesmera_lib/math/Pose2D.h"
#include "tesmera_lib/math/Vector2.h"

namespace motion_lab {

// What the attack and goalie trials stage, in our field frame (own goal at
// x = -15). The attack: the robot alone at ATTACK_START facing the opponent
// goal, the ball on the centre spot, play on. The goalie: shots rolled at
// our goal from spots SHOT_MIN_DISTANCE to SHOT_MAX_DISTANCE from its
// centre, within SHOT_MAX_ANGLE of the field's axis, aimed at a point of the
// goal line within SHOT_AIM_HALF_WIDTH of the centre; the spots come from a
// fixed seed, so every run sees the same ten.
class PlayPlan {
public:
    static constexpr int ATTACKER_NUMBER = 10;
    // The attack trial's parts: the whole attack, and the dribbling alone.
    static constexpr const char *ATTACK_PART = "attack";
    static constexpr const char *DRIBBLE_PART = "dribble";
    // The dribble with the ball lying against the feet of an opponent that
    // only stands, between it and the goal: how soon the ball comes away.
    static constexpr const char *BLOCKED_PART = "dribble-blocked";
    static constexpr double BLOCKED_SECONDS = 60.0;
    // m: the ball has come away once it lies this far from its spot.
    static constexpr double BLOCKED_FREED_DISTANCE = 1.0;
    // The dribble with the ball on the opponent's goal line beside a post,
    // where it lay still for over 100 s in two matches.
    static constexpr const char *POST_PART = "dribble-at-post";
    static constexpr double POST_SECONDS = 60.0;
    static constexpr int GOALIE_NUMBER = 1;
    // How long the attacker may take to score; how long a shot is watched
    // after it is rolled.
    static constexpr double ATTACK_SECONDS = 90.0;
    static constexpr double SHOT_SECONDS = 10.0;

    static constexpr double OWN_GOAL_X = -15.0;
    static constexpr double SHOT_MIN_DISTANCE = 6.0;
    static constexpr double SHOT_MAX_DISTANCE = 12.0;
    static constexpr double SHOT_MAX_ANGLE = 0.8726646259971648; // 50 degrees
    static constexpr double SHOT_AIM_HALF_WIDTH = 0.7;
    // The server's rolling ball loses speed roughly in proportion to it:
    // set rolling at v it travels about v times this (1 m/s: 0.65 m, 2 m/s:
    // 1.2 m). A shot is rolled fast enough to end SHOT_OVERSHOOT past the
    // goal line if nothing stops it.
    static constexpr double ROLL_DISTANCE_PER_SPEED = 0.6; // s
    static constexpr double SHOT_OVERSHOOT = 1.0;           // m
    static constexpr unsigned SHOT_SEED = 18;
    static constexpr int SHOTS = 10;

    static tesmera_lib::math::Pose2D attackStart();
    static tesmera_lib::math::Vector2<double> attackBall();
    // The blocked dribble: the robot 2 m behind the ball, facing the goal;
    // the opponent 0.25 m beyond the ball, facing the robot.
    static tesmera_lib::math::Pose2D blockedStart();
    static tesmera_lib::math::Vector2<double> blockedBall();
    static tesmera_lib::math::Vector2<double> blockedOpponent();
    // The ball at the post: on the goal line 0.36 m outside the right post
    // (the ball's own spot in match 41), the robot 1.5 m off in the field.
    static tesmera_lib::math::Pose2D postStart();
    static tesmera_lib::math::Vector2<double> postBall();
    // Where the keeper is set down before each shot: on its guard line.
    static tesmera_lib::math::Pose2D goalieStart();

    struct Shot {
        std::string label; // shot-1 ... shot-10
        tesmera_lib::math::Vector2<double> spot;
        tesmera_lib::math::Vector2<double> aim;     // on the goal line
        tesmera_lib::math::Vector2<double> velocity; // m/s
    };
    static const std::vector<Shot> &shots();
    // Throws std::invalid_argument for a label of no shot.
    static const Shot &shot(const std::string &label);
};

} // namespace motion_lab

#endif
