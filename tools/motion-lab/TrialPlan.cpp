/*
 * Turns the lab options into the list of trial runs to execute. planTrials dispatches on the trial
 * name: fall-detect, camera-height, localize, ball and the decision trials each expand into
 * several labelled variants, other named trials give a single spec, and "all" builds a fixed
 * suite. A spec's run length is options.seconds when given, otherwise a per-trial default.
 * agentNumbersToMeasure and labelForRobotType let the same plan be repeated for each robot type.
 */
#include "TrialPlan.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <utility>

#include "BallPlan.h"
#include "DecisionPlan.h"
#include "KickPlan.h"
#include "PlayPlan.h"
#include "PlayerPlan.h"
#include "SetPlayPlan.h"
#include "control/keyframe/KeyframeType.h"
#include "representations/RobotType.h"

namespace motion_lab {

namespace {

using tesmera_lib::math::Pose2D;
using D = TrialDefaults;

// Names not listed fall through to KICK_SECONDS, which is what kick and zmp-kick use; localize,
// set-plays, players and parts of attack set their own seconds after calling spec().
double defaultSeconds(const std::string &trial) {
    if (trial == "stand") {
        return D::STAND_SECONDS;
    }
    if (trial == "walk" || trial == "turn") {
        return D::WALK_SECONDS;
    }
    if (trial == "square") {
        return D::SQUARE_SECONDS;
    }
    if (trial == "getup-front" || trial == "getup-back") {
        return D::GETUP_SECONDS;
    }
    if (trial == "fall-detect") {
        return D::FALL_WALK_SECONDS;
    }
    if (trial == "camera-height") {
        return D::CAMERA_HEIGHT_SECONDS;
    }
    if (trial == "kidnap") {
        return D::KIDNAP_SECONDS;
    }
    if (trial == "goto-ball" || trial == "goto-ball-around") {
        return D::GOTO_BALL_SECONDS;
    }
    if (trial == "goto-pose") {
        return D::GOTO_POSE_SECONDS;
    }
    if (trial == "get-up") {
        return D::GETUP_SECONDS;
    }
    if (trial == "kick-to-target") {
        return D::KICK_TO_TARGET_SECONDS;
    }
    if (trial == "attack") {
        return PlayPlan::ATTACK_SECONDS;
    }
    if (trial == "goalie") {
        return PlayPlan::SHOT_SECONDS;
    }
    return D::KICK_SECONDS;
}

// The base of every spec: trial, label and seconds; velocity, mode, leg and page keep TrialSpec's
// defaults until a caller sets them.
TrialSpec spec(const std::string &trial, const std::string &label, const LabOptions &options) {
    TrialSpec result;
    result.trial = trial;
    result.label = label;
    // A given options.seconds overrides every trial's default length.
    result.seconds = options.seconds.value_or(defaultSeconds(trial));
    return result;
}

TrialSpec walk(const std::string &label, const Pose2D &velocity, std::optional<int> mode, const LabOptions &options) {
    TrialSpec result = spec("walk", label, options);
    result.velocity = velocity;
    result.mode = mode;
    return result;
}

TrialSpec kick(const std::string &trial, const std::string &leg, const LabOptions &options) {
    // Only "kick" takes a page from the options; zmp-kick ignores it. Example: kick, leg left,
    // page "p" gives the label "kick-left-p", and without a page "kick-left".
    const std::string page = trial == "kick" ? options.page.value_or("") : "";
    TrialSpec result = spec(trial, trial + "-" + leg + (page.empty() ? "" : "-" + page), options);
    result.leg = leg;
    result.page = page;
    return result;
}

std::vector<TrialSpec> fallDetect(const LabOptions &options) {
    using control::keyframe::KeyframeType;
    std::vector<TrialSpec> plan;
    // Three falls started by a keyframe page (front, back, right side), then a walk that is meant
    // to fall.
    for (const auto &[side, page] : {std::pair<std::string, std::string>{"front", KeyframeType::FALL_FRONT},
                                     {"back", KeyframeType::FALL_BACK},
                                     {"side", KeyframeType::FALL_RIGHT_SIDE}}) {
        TrialSpec fall = spec("fall-detect", "fall-detect-" + side, options);
        fall.page = page;
        plan.push_back(fall);
    }
    TrialSpec walkFall = spec("fall-detect", "fall-detect-walk", options);
    // Pose2D takes the rotation first and then x and y, so this is a forward walk.
    walkFall.velocity = Pose2D(0.0, options.vx.value_or(D::FALLING_WALK_SPEED), 0.0);
    walkFall.mode = options.mode.value_or(D::FORWARD_MODE);
    plan.push_back(walkFall);
    return plan;
}

std::vector<TrialSpec> cameraHeight(const LabOptions &options) {
    TrialSpec stand = spec("camera-height", "camera-height-stand", options);
    TrialSpec walking = spec("camera-height", "camera-height-walk", options);
    // The stand variant keeps the default velocity; only the walking one gets a speed and mode.
    walking.velocity = Pose2D(0.0, options.vx.value_or(D::FORWARD_SPEED), 0.0);
    walking.mode = options.mode.value_or(D::FORWARD_MODE);
    return {stand, walking};
}

std::vector<TrialSpec> localize(const LabOptions &options) {
    std::vector<TrialSpec> plan;
    for (const auto &[label, seconds] : {std::pair<std::string, double>{"localize-square", D::LOCALIZE_SQUARE_SECONDS},
                                         {"localize-route", D::LOCALIZE_ROUTE_SECONDS}}) {
        TrialSpec walk = spec("localize", label, options);
        // Each variant has its own default length, still overridden by options.seconds.
        walk.seconds = options.seconds.value_or(seconds);
        walk.velocity = Pose2D(0.0, options.vx.value_or(D::SQUARE_SPEED), 0.0);
        // The mode is passed on as given, possibly empty, so each walk request may choose its own.
        walk.mode = options.mode;
        plan.push_back(walk);
    }
    return plan;
}

// One run per part, each as long as its placements take.
std::vector<TrialSpec> ball(const LabOptions &options) {
    std::vector<TrialSpec> plan;
    for (const auto &part : ballParts()) {
        // Built without spec(): the length comes from the part itself, and options.seconds does
        // not apply.
        TrialSpec partSpec;
        partSpec.trial = "ball";
        partSpec.label = part.label;
        partSpec.seconds = part.seconds();
        partSpec.mode = options.mode;
        plan.push_back(partSpec);
    }
    return plan;
}

// One trial per ball spot, pose or fall page.
std::vector<TrialSpec> decision(const LabOptions &options) {
    std::vector<TrialSpec> plan;
    const std::string &trial = options.trial;
    if (trial == "goto-ball" || trial == "goto-ball-around") {
        for (const auto &spot : DecisionPlan::ballSpots(trial)) {
            plan.push_back(spec(trial, spot.label, options));
        }
    } else if (trial == "kick-to-target") {
        for (const auto &placement : KickPlan::placements()) {
            plan.push_back(spec(trial, placement.label, options));
        }
    } else if (trial == "set-plays") {
        for (const auto &play : SetPlayPlan::setPlays()) {
            TrialSpec setPlay = spec(trial, play.label, options);
            // Own set plays and the opponent's have different default lengths.
            setPlay.seconds =
                options.seconds.value_or(play.own ? SetPlayPlan::OWN_SECONDS : SetPlayPlan::OPPONENT_SECONDS);
            plan.push_back(setPlay);
        }
    } else if (trial == "attack") {
        plan.push_back(spec(trial, PlayPlan::ATTACK_PART, options));
        plan.push_back(spec(trial, PlayPlan::DRIBBLE_PART, options));
        // The post and blocked parts have their own lengths; attack and dribble use ATTACK_SECONDS
        // through defaultSeconds.
        TrialSpec post = spec(trial, PlayPlan::POST_PART, options);
        post.seconds = options.seconds.value_or(PlayPlan::POST_SECONDS);
        plan.push_back(post);
        TrialSpec blocked = spec(trial, PlayPlan::BLOCKED_PART, options);
        blocked.seconds = options.seconds.value_or(PlayPlan::BLOCKED_SECONDS);
        plan.push_back(blocked);
    } else if (trial == "goalie") {
        for (const auto &shot : PlayPlan::shots()) {
            plan.push_back(spec(trial, shot.label, options));
        }
    } else if (trial == "goto-pose") {
        for (const auto &target : DecisionPlan::poseTargets()) {
            plan.push_back(spec(trial, target.label, options));
        }
    } else {
        // Any other decision trial, which here is get-up, gets one spec per fall page.
        for (const auto &fall : DecisionPlan::fallPages()) {
            TrialSpec getUp = spec(trial, fall.label, options);
            getUp.page = fall.page;
            plan.push_back(getUp);
        }
    }
    return plan;
}

TrialSpec single(const LabOptions &options) {
    const std::string &trial = options.trial;
    if (trial == "walk") {
        // Once any velocity option is given, missing components are 0; with none, the walk goes
        // forward at FORWARD_SPEED in FORWARD_MODE. Example: only vy 0.2 gives velocity (0, 0,
        // 0.2) and the mode as given.
        bool anyVelocity = options.vx || options.vy || options.vpsi;
        Pose2D velocity(options.vpsi.value_or(0.0), options.vx.value_or(anyVelocity ? 0.0 : D::FORWARD_SPEED),
                        options.vy.value_or(0.0));
        std::optional<int> mode = options.mode;
        if (!anyVelocity && !mode) {
            mode = D::FORWARD_MODE;
        }
        return walk("walk", velocity, mode, options);
    }
    if (trial == "turn") {
        TrialSpec result = spec("turn", "turn", options);
        result.velocity = Pose2D(options.vpsi.value_or(D::TURN_RATE), 0.0, 0.0);
        result.mode = options.mode;
        return result;
    }
    if (trial == "square") {
        TrialSpec result = spec("square", "square", options);
        result.velocity = Pose2D(0.0, options.vx.value_or(D::SQUARE_SPEED), 0.0);
        result.mode = options.mode;
        return result;
    }
    if (trial == "kick" || trial == "zmp-kick") {
        return kick(trial, options.leg.value_or("right"), options);
    }
    if (trial == "players") {
        TrialSpec result = spec("players", "players", options);
        // One round's length for each player round.
        result.seconds = PLAYER_ROUND_SECONDS * static_cast<double>(playerRounds().size());
        return result;
    }
    // Any other trial gets one spec labelled with its own name.
    return spec(trial, trial, options);
}

} // namespace

std::vector<TrialSpec> planTrials(const LabOptions &options) {
    if (options.trial == "fall-detect") {
        return fallDetect(options);
    }
    if (options.trial == "camera-height") {
        return cameraHeight(options);
    }
    if (options.trial == "localize") {
        return localize(options);
    }
    if (options.trial == "ball") {
        return ball(options);
    }
    if (isDecisionTrial(options.trial)) {
        std::vector<TrialSpec> plan = decision(options);
        // A given part keeps only the spec whose label matches it exactly.
        if (options.part) {
            plan.erase(std::remove_if(plan.begin(), plan.end(),
                                      [&](const TrialSpec &spec) { return spec.label != *options.part; }),
                       plan.end());
            if (plan.empty()) {
                throw std::invalid_argument("--trial " + options.trial + " has no part \"" + *options.part + "\"");
            }
        }
        return plan;
    }
    // A single named trial that needs no expansion.
    if (options.trial != "all") {
        return {single(options)};
    }
    // The "all" suite uses fixed velocities and modes, ignoring the velocity and mode options;
    // options.seconds still applies through spec().
    std::vector<TrialSpec> plan;
    plan.push_back(spec("stand", "stand", options));
    plan.push_back(walk("walk-forward", Pose2D(0.0, D::FORWARD_SPEED, 0.0), D::FORWARD_MODE, options));
    // Backward and sideways walks get no mode, so the walk chooses its own.
    plan.push_back(walk("walk-backward", Pose2D(0.0, D::BACKWARD_SPEED, 0.0), std::nullopt, options));
    plan.push_back(walk("walk-sideways", Pose2D(0.0, 0.0, D::SIDEWAYS_SPEED), std::nullopt, options));
    TrialSpec turn = spec("turn", "turn", options);
    turn.velocity = Pose2D(D::TURN_RATE, 0.0, 0.0);
    plan.push_back(turn);
    TrialSpec square = spec("square", "square", options);
    square.velocity = Pose2D(0.0, D::SQUARE_SPEED, 0.0);
    plan.push_back(square);
    plan.push_back(spec("getup-front", "getup-front", options));
    plan.push_back(spec("getup-back", "getup-back", options));
    plan.push_back(kick("kick", "left", options));
    plan.push_back(kick("kick", "right", options));
    plan.push_back(kick("zmp-kick", "right", options));
    return plan;
}

bool isDecisionTrial(const std::string &trial) {
    return trial == "goto-ball" || trial == "goto-ball-around" || trial == "goto-pose" || trial == "get-up" ||
           trial == "kick-to-target" || trial == "set-plays" || trial == "attack" || trial == "goalie";
}

std::vector<int> agentNumbersToMeasure(const LabOptions &options) {
    if (!options.everyType) {
        return {options.agentNumber};
    }
    std::vector<int> numbers;
    std::set<int> types;
    // Uniform numbers 1 to 11 are tried in order, keeping the first number of each distinct robot
    // type, so the list is ascending with one number per type.
    for (int number = 1; number <= 11; ++number) {
        if (types.insert(representations::RobotType::ofPlayer(number)).second) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

// Example: "walk-forward" with type 2 becomes "walk-forward/type-2".
std::string labelForRobotType(const std::string &label, int robotType) {
    return label + "/type-" + std::to_string(robotType);
}

} // namespace motion_lab
