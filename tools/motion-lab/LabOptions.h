#ifndef MOTION_LAB_LABOPTIONS_H
#define MOTION_LAB_LABOPTIONS_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "representations/PlaySide.h"

namespace motion_lab {

// The lab's command line: the agent's own connection options, then what to
// measure. Velocities and the walk mode stay empty unless given, so each
// trial can fill in its own defaults.
struct LabOptions {
    std::string serverIP;
    int serverPort;
    int monitorPort;
    int agentNumber = 1;
    std::string teamName;
    std::string configurationFolder;

    std::string trial;
    int repeat = 1;
    std::optional<double> seconds;
    std::optional<double> vx;
    std::optional<double> vy;
    std::optional<double> vpsi;
    std::optional<int> mode;
    std::optional<std::string> leg;
    // Kick: the keyframe page to play instead of the leg's kick.
    std::optional<std::string> page;
    // The decision core's trials: run only the part of this label (e.g.
    // kick-from-behind) instead of all.
    std::optional<std::string> part;
    // Where to write every exact pose the trials saw (CSV); none when empty.
    std::string traceFile;
    // Run the trials once for each robot type the team fields, each with
    // the first agent number that plays it, instead of for agentNumber.
    bool everyType = false;
    // The side our team plays on. Trials place the robot at the same spot
    // of our field frame on either side.
    representations::PlaySide::PLAY_SIDE side = representations::PlaySide::LEFT;
    // Where the localisation trials point the head: "scan" (the lab's own
    // ±90° scan), "sweep" (the player's FocusBall) or "active-vision" (the
    // player's ActiveVision).
    std::string head = "scan";

    bool help = false;

    LabOptions();
};

// The trial names --trial accepts.
const std::vector<std::string> &trialNames();

// Throws utils::command_line_parser::CommandLineError for anything the lab
// cannot run with. With --help the other options are not checked.
LabOptions parseLabOptions(int argc, const char *const *argv);

void printLabOptions(std::ostream &out);

} // namespace motion_lab

#endif
