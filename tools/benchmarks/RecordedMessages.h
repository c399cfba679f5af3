#ifndef BENCHMARKS_RECORDEDMESSAGES_H
#define BENCHMARKS_RECORDEDMESSAGES_H

#include <stdexcept>
#include <string>
#include <vector>

#include "Script.h"
#include "control/Control.h"

namespace benchmarks {

// Control as modeling sees it: only the walk's odometry is read.
class StandingControl : public control::Control {
public:
    tesmera_lib::math::Pose2D getWalkOdometry() override { return tesmera_lib::math::Pose2D(); }
    representations::NaoJoints &getJointsCommands() override { return commands; }

private:
    representations::NaoJoints commands;
};

// Messages recorded from the real server, the inputs every benchmark of a
// cycle's stages runs on.
inline std::vector<std::string> recordedStream() {
    std::vector<std::string> lines = test_server::Script::recordedMessages();
    if (lines.empty()) {
        throw std::runtime_error("no recorded messages");
    }
    return lines;
}

// The longest recorded message: vision with flags, goal posts, lines, the
// ball and players, besides every body sensor.
inline std::string fullMessage() {
    std::string longest;
    for (const std::string &line : recordedStream()) {
        if (line.size() > longest.size()) {
            longest = line;
        }
    }
    return longest;
}

inline std::string messageWithoutVision() {
    for (const std::string &line : recordedStream()) {
        if (line.find("(See") == std::string::npos) {
            return line;
        }
    }
    throw std::runtime_error("every recorded message has vision");
}

} // namespace benchmarks

#endif
