#ifndef MOTION_LAB_TRIALPLAN_H
#define MOTION_LAB_TRIALPLAN_H

#include <optional>
#include <string>
#include <vector>

#include "LabOptions.h"
#include "tesmera_lib/math/Pose2D.h"

namespace motion_lab {

// One trial to run, with every default filled in.
struct TrialSpec {
    // stand, walk, turn, square, getup-front, getup-back, kick, zmp-kick,
    // fall-detect, camera-height, localize, kidnap, ball, players, goto-ball,
    // goto-ball-around, goto-pose, get-up, kick-to-target, set-plays, attack,
    // goalie
    std::string trial;
    std::string label; // the variant, e.g. walk-forward, kick-left
    // Length of a stand, walk or turn; time limit of the others.
    double seconds = 0.0;
    // Walk and turn: the commanded velocity (psi rad/s, x and y m/s);
    // square and localize: x is the top speed.
    tesmera_lib::math::Pose2D velocity;
    // Empty: the walk request chooses, as the agent's own requests do.
    std::optional<int> mode;
    std::string leg; // kicks: left or right
    // Keyframe kick: the page to play, empty for the leg's kick; fall-detect:
    // the fall page, empty for a fall from walking too fast.
    std::string page;
};

// Defaults of the suite "all" runs and of trials given without velocities.
struct TrialDefaults {
    static constexpr double STAND_SECONDS = 60.0;
    static constexpr double WALK_SECONDS = 20.0;
    static constexpr double SQUARE_SECONDS = 120.0;
    static constexpr double GETUP_SECONDS = 10.0;
    static constexpr double KICK_SECONDS = 10.0;
    static constexpr double FORWARD_SPEED = 0.9; // the navigation's top speed in sprint
    static constexpr int FORWARD_MODE = 5;
    static constexpr double BACKWARD_SPEED = -0.5;
    static constexpr double SIDEWAYS_SPEED = 0.25;
    static constexpr double TURN_RATE = 2.0;
    static constexpr double SQUARE_SPEED = 0.4;
    // Fast enough to make the walk fall in about half the runs.
    static constexpr double FALLING_WALK_SPEED = 1.2;
    static constexpr double FALL_WALK_SECONDS = 20.0;
    // Standing, then walking at top speed: a minute without a fall.
    static constexpr double CAMERA_HEIGHT_SECONDS = 30.0;
    // Time limits of the walks while localising: the square takes about
    // 32 s, the 30 m route about 90 s at the square's speed.
    static constexpr double LOCALIZE_SQUARE_SECONDS = 120.0;
    static constexpr double LOCALIZE_ROUTE_SECONDS = 180.0;
    // How long the estimate has to find the robot again after the kidnap.
    static constexpr double KIDNAP_SECONDS = 15.0;
    // Time limits of the decision core's trials: twice what they should take.
    static constexpr double GOTO_BALL_SECONDS = 30.0;
    static constexpr double GOTO_POSE_SECONDS = 40.0;
    // Until the kick; the ball then gets its own time to come to rest.
    static constexpr double KICK_TO_TARGET_SECONDS = 20.0;
};

// The trials of one repeat, in the order they run. fall-detect is one
// trial per fall page and one walking too fast; camera-height one standing
// and one walking; localize one around the square and one along the route
// across the field; ball one per part of its plan (BallPlan), each as long
// as its placements take, as is players.
// goto-ball, goto-ball-around, goto-pose and get-up run the decision core:
// one trial per ball spot, pose or fall page (DecisionPlan); kick-to-target
// one per placement (KickPlan) and set-plays one per play mode
// (SetPlayPlan), whose own time limits hold unless --seconds is given;
// attack one run to a goal and goalie one per shot (PlayPlan).
std::vector<TrialSpec> planTrials(const LabOptions &options);
bool isDecisionTrial(const std::string &trial);

// The agent numbers to measure as, in order: the one given, or with
// --every-type the first number of each robot type the team fields.
std::vector<int> agentNumbersToMeasure(const LabOptions &options);

// A trial's label as measured for one of several robot types, e.g.
// "kick-left/type-2", so that the summary keeps the types apart.
std::string labelForRobotType(const std::string &label, int robotType);

} // namespace motion_lab

#endif
