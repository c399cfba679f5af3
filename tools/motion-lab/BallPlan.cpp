#include "BallPlan.h"

#include <cmath>
#include <stdexcept>

#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

const double DEG = MathUtils::PI / 180.0;
// Beyond the view's edge by more than half of it, within the neck's stops.
const double AWAY_PAN = 2.0;
const double START_X = -3.0;
// Far enough back that the slow walk ends before the centre line.
const double WALK_START_X = -11.0;
const double WALK_SPEED = 0.15;
// A scan period per spot standing, a little less walking.
const double STILL_SECONDS = 4.0;
const double WALK_SECONDS = 3.0;
const double ROLL_SECONDS = 3.0;
// The ball starts this far (m) to one side of the line of sight and rolls
// across it: the server's ball loses half its speed in about half a second,
// so one set rolling at 1 m/s stops after some 0.65 m, at 2 m/s after 1.2 m.
const double ROLL_START_SIDE = 0.3;

std::vector<BallPlacement> spots(double seconds) {
    std::vector<BallPlacement> placements;
    for (int distance = 1; distance <= 8; ++distance) {
        for (double bearing : {0.0, 35.0 * DEG, -35.0 * DEG}) {
            placements.push_back(BallPlacement{static_cast<double>(distance), bearing, 0.0, seconds});
        }
    }
    return placements;
}

std::vector<BallPlacement> rolls() {
    std::vector<BallPlacement> placements;
    for (double distance : {2.0, 3.0, 4.0, 6.0}) {
        for (double speed : {1.0, 2.0}) {
            for (double towards : {1.0, -1.0}) {
                placements.push_back(BallPlacement{distance, -towards * std::atan2(ROLL_START_SIDE, distance),
                                                   towards * speed, ROLL_SECONDS});
            }
        }
    }
    return placements;
}

std::vector<BallPart> makeParts() {
    return {
        {"ball-still", BallLook::SCAN, 0.0, START_X, spots(STILL_SECONDS)},
        {"ball-walk", BallLook::SCAN, WALK_SPEED, WALK_START_X, spots(WALK_SECONDS)},
        {"ball-rolling", BallLook::AHEAD, 0.0, START_X, rolls()},
        {"ball-unseen",
         BallLook::AT_BALL_THEN_AWAY,
         0.0,
         START_X,
         {{2.0, 0.0, 0.0, 10.0, 2.0},
          {4.0, 0.0, 0.0, 10.0, 2.0},
          {3.0, 30.0 * DEG, 0.0, 10.0, 2.0},
          {3.0, -30.0 * DEG, 0.0, 10.0, 2.0}}},
        {"ball-unseen-rolling",
         BallLook::AT_BALL_THEN_AWAY,
         0.0,
         START_X,
         {{3.0, -20.0 * DEG, 0.5, 8.0, 1.5},
          {3.0, 20.0 * DEG, -0.5, 8.0, 1.5},
          {4.0, -15.0 * DEG, 1.0, 8.0, 1.5},
          {4.0, 15.0 * DEG, -1.0, 8.0, 1.5}}},
    };
}

} // namespace

Vector2<double> BallPlacement::position(const Pose2D &robot) const {
    const Pose2D global = tesmera_lib::math::relativeToGlobal(
        robot, Pose2D(0.0, distance * std::cos(bearing), distance * std::sin(bearing)));
    return Vector2<double>(global.translationX, global.translationY);
}

Vector2<double> BallPlacement::velocity(const Pose2D &robot) const {
    // Across the heading: the robot's y axis in the field frame.
    return Vector2<double>(-std::sin(robot.psi), std::cos(robot.psi)) * crossSpeed;
}

double BallPart::seconds() const {
    double total = 0.0;
    for (const auto &placement : placements) {
        total += placement.seconds;
    }
    return total;
}

const std::vector<BallPart> &ballParts() {
    static const std::vector<BallPart> parts = makeParts();
    return parts;
}

const BallPart &ballPart(const std::string &label) {
    for (const auto &part : ballParts()) {
        if (part.label == label) {
            return part;
        }
    }
    throw std::invalid_argument("no part of the ball trial is labelled \"" + label + "\"");
}

double awayPan(const BallPlacement &placement) {
    if (placement.crossSpeed != 0.0) {
        return placement.crossSpeed > 0.0 ? -AWAY_PAN : AWAY_PAN;
    }
    return placement.bearing >= 0.0 ? -AWAY_PAN : AWAY_PAN;
}

} // namespace motion_lab
