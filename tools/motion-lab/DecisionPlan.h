#ifndef MOTION_LAB_DECISIONPLAN_H
#define MOTION_LAB_DECISIONPLAN_H

#include <string>
#include <vector>

#include "tesmera_lib/math/Pose2D.h"

namespace motion_lab {

// Where the decision core's trials start and what they aim at, in our
// field frame (own goal at x = -15, opponent goal at x = +15).
class DecisionPlan {
public:
    static constexpr double GOAL_X = 15.0;
    // The robot starts at (-10, 0) facing the opponent goal for both the
    // ball and the pose trials.
    static const tesmera_lib::math::Pose2D BALL_START;
    static const tesmera_lib::math::Pose2D POSE_START;
    // The role's walk once the robot is up again (m/s forward).
    static constexpr double WALK_ON_SPEED = 0.3;

    struct BallSpot {
        std::string label;
        double x;
        double y;
        // Seen from the start, against its heading.
        double bearingDegrees;
    };
    struct PoseTarget {
        std::string label;
        tesmera_lib::math::Pose2D pose;
    };
    struct FallPage {
        std::string label;
        std::string page;
    };

    // goto-ball: the centre spot, 10 m ahead; goto-ball-around: 4 m away at
    // 45° to 180° from the heading, on both sides.
    static const std::vector<BallSpot> &ballSpots(const std::string &trial);
    static const std::vector<PoseTarget> &poseTargets();
    static const std::vector<FallPage> &fallPages();

    // Throws std::invalid_argument for a label of no spot or pose.
    static BallSpot ballSpot(const std::string &label);
    static tesmera_lib::math::Pose2D poseTarget(const std::string &label);
};

} // namespace motion_lab

#endif
