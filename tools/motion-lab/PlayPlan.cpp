/*
 * Fixed staging positions for the attack, blocked dribble, post and goalie trials, plus the
 * goalie's list of shots. The shots are generated once, on the first call to shots(), from a
 * seeded Mersenne Twister, and shot() looks one up by label in that same list, so every run and
 * every lookup sees identical spots and velocities.
 */
#include "PlayPlan.h"

#include <cmath>
#include <random>
#include <stdexcept>

namespace motion_lab {

using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

Pose2D PlayPlan::attackStart() {
    return Pose2D(0.0, -10.0, 0.0);
}

Vector2<double> PlayPlan::attackBall() {
    return Vector2<double>(0.0, 0.0);
}

Pose2D PlayPlan::blockedStart() {
    return Pose2D(0.0, 4.0, 1.0);
}

Vector2<double> PlayPlan::blockedBall() {
    return Vector2<double>(6.0, 1.0);
}

Vector2<double> PlayPlan::blockedOpponent() {
    return Vector2<double>(6.25, 1.0);
}

Pose2D PlayPlan::postStart() {
    return Pose2D(0.0, 13.5, -1.8);
}

Vector2<double> PlayPlan::postBall() {
    return Vector2<double>(14.95, -1.41);
}

Pose2D PlayPlan::goalieStart() {
    // Pose2D takes the heading first, as in the other starts: the keeper stands at x = -14.7, 0.3
    // m in front of its goal line, facing +x.
    return Pose2D(0.0, OWN_GOAL_X + 0.3, 0.0);
}

namespace {

std::vector<PlayPlan::Shot> makeShots() {
    // generate_canonical is fixed by the standard, unlike the distributions:
    // the spots are the same with every standard library.
    std::mt19937 generator(PlayPlan::SHOT_SEED);
    // Maps the canonical value in [0, 1) onto [low, high).
    const auto uniform = [&](double low, double high) {
        return low + (high - low) * std::generate_canonical<double, 32>(generator);
    };
    std::vector<PlayPlan::Shot> shots;
    // Each shot draws distance, angle and aim in that order; changing the order or count of draws
    // changes every later shot.
    for (int k = 1; k <= PlayPlan::SHOTS; ++k) {
        const double distance = uniform(PlayPlan::SHOT_MIN_DISTANCE, PlayPlan::SHOT_MAX_DISTANCE);
        const double angle = uniform(-PlayPlan::SHOT_MAX_ANGLE, PlayPlan::SHOT_MAX_ANGLE);
        const double aimY = uniform(-PlayPlan::SHOT_AIM_HALF_WIDTH, PlayPlan::SHOT_AIM_HALF_WIDTH);
        PlayPlan::Shot shot;
        shot.label = "shot-" + std::to_string(k);
        // The spot lies on a circle around the goal centre (-15, 0), with angle 0 pointing
        // straight into the field along +x.
        shot.spot = Vector2<double>(PlayPlan::OWN_GOAL_X + distance * std::cos(angle), distance * std::sin(angle));
        shot.aim = Vector2<double>(PlayPlan::OWN_GOAL_X, aimY);
        const Vector2<double> way = shot.aim - shot.spot;
        const double length = way.abs();
        // A spot 8 m from its aim gives (8 + 1) / 0.6 = 15 m/s.
        const double speed = (length + PlayPlan::SHOT_OVERSHOOT) / PlayPlan::ROLL_DISTANCE_PER_SPEED;
        // Scaling the direction by speed / length yields a velocity of that magnitude pointing at
        // the aim.
        shot.velocity = way * (speed / length);
        shots.push_back(shot);
    }
    return shots;
}

} // namespace

const std::vector<PlayPlan::Shot> &PlayPlan::shots() {
    // Function-local static: built on the first call only, and its initialisation is thread-safe
    // under C++11.
    static const std::vector<Shot> all = makeShots();
    return all;
}

const PlayPlan::Shot &PlayPlan::shot(const std::string &label) {
    for (const Shot &shot : shots()) {
        if (shot.label == label) {
            return shot;
        }
    }
    // No matching label falls through to here, so a returned reference always points into the
    // static list.
    throw std::invalid_argument("no shot labelled \"" + label + "\"");
}

} // namespace motion_lab
