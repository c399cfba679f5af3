/*
 * Holds the fixed layout of the decision core's trials: the start pose, the ball spots, the pose
 * targets and the fall pages, each under the label a trial spec uses. The lists are function-local
 * statics, built on the first call and returned by reference. ballSpot and poseTarget search them
 * for one label and throw when none matches.
 */
#include "DecisionPlan.h"

#include <cmath>
#include <stdexcept>

#include "control/keyframe/KeyframeType.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

// Pose2D takes the heading first, then x and y, as pose() below shows. Both starts are therefore
// (-10, 0), facing +x, towards the opponent goal.
const Pose2D DecisionPlan::BALL_START(0.0, -10.0, 0.0);
const Pose2D DecisionPlan::POSE_START(0.0, -10.0, 0.0);

namespace {

// Puts a spot `distance` metres from BALL_START at the bearing, counted counter-clockwise from +x.
// For example, (45, 4) gives (-7.17, 2.83), labelled goto-ball-around-45-left, and (-90, 4) gives
// (-10, -4), labelled goto-ball-around-90-right.
DecisionPlan::BallSpot around(double bearingDegrees, double distance) {
    const double bearing = MathUtils::degreesToRadians(bearingDegrees);
    const long degrees = std::lround(std::fabs(bearingDegrees));
    // A spot straight behind has no side, so 180 gets no suffix.
    const std::string side = degrees == 180 ? "" : bearingDegrees > 0.0 ? "-left" : "-right";
    return {"goto-ball-around-" + std::to_string(degrees) + side,
            DecisionPlan::BALL_START.translationX + distance * std::cos(bearing),
            DecisionPlan::BALL_START.translationY + distance * std::sin(bearing), bearingDegrees};
}

Pose2D pose(double x, double y, double headingDegrees) {
    return Pose2D(MathUtils::degreesToRadians(headingDegrees), x, y);
}

} // namespace

const std::vector<DecisionPlan::BallSpot> &DecisionPlan::ballSpots(const std::string &trial) {
    static const std::vector<BallSpot> ahead = {{"goto-ball", 0.0, 0.0, 0.0}};
    static const std::vector<BallSpot> aroundTheRobot = {around(45.0, 4.0), around(-90.0, 4.0), around(135.0, 4.0),
                                                         around(180.0, 4.0)};
    // Any trial name other than goto-ball gets the four spots around the robot.
    return trial == "goto-ball" ? ahead : aroundTheRobot;
}

const std::vector<DecisionPlan::PoseTarget> &DecisionPlan::poseTargets() {
    // Ahead, behind, beside; turned by up to 180°.
    static const std::vector<PoseTarget> targets = {
        {"goto-pose-1", pose(-6.0, 2.0, 90.0)},  {"goto-pose-2", pose(-4.0, -3.0, 180.0)},
        {"goto-pose-3", pose(-8.0, -4.0, -90.0)}, {"goto-pose-4", pose(-12.0, 3.0, 45.0)},
        {"goto-pose-5", pose(-5.0, 0.0, 0.0)},
    };
    return targets;
}

const std::vector<DecisionPlan::FallPage> &DecisionPlan::fallPages() {
    using control::keyframe::KeyframeType;
    static const std::vector<FallPage> pages = {{"get-up-front", KeyframeType::FALL_FRONT},
                                                {"get-up-back", KeyframeType::FALL_BACK},
                                                {"get-up-side", KeyframeType::FALL_RIGHT_SIDE}};
    return pages;
}

DecisionPlan::BallSpot DecisionPlan::ballSpot(const std::string &label) {
    // Searches the lists of both goto-ball trials, and the first label that matches wins.
    for (const std::string trial : {"goto-ball", "goto-ball-around"}) {
        for (const BallSpot &spot : ballSpots(trial)) {
            if (spot.label == label) {
                return spot;
            }
        }
    }
    throw std::invalid_argument("no ball spot for \"" + label + "\"");
}

Pose2D DecisionPlan::poseTarget(const std::string &label) {
    for (const PoseTarget &target : poseTargets()) {
        if (target.label == label) {
            return target.pose;
        }
    }
    throw std::invalid_argument("no pose target for \"" + label + "\"");
}

} // namespace motion_lab
