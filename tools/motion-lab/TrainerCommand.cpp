/*
 * Builds the parenthesised text of the monitor-port commands: each function returns one complete
 * command string with its numbers printed to four decimals and separated by spaces, ready for
 * TrainerConnection to frame and send. moveAgent also shifts the heading into the server's
 * rotation convention.
 */
#include "TrainerCommand.h"

#include <cstdio>
#include <initializer_list>

#include "representations/PlaySide.h"

namespace motion_lab {

namespace {

// Millimetres and tenths of a millidegree are finer than the simulation
// can place anything.
std::string numbers(std::initializer_list<double> values) {
    std::string text;
    char buffer[32];
    for (double value : values) {
        // Adding 0.0 turns a negative zero into a positive one, so it prints as 0.0000. Example:
        // {1.5, -2} becomes "1.5000 -2.0000".
        std::snprintf(buffer, sizeof(buffer), "%.4f", value + 0.0);
        text += (text.empty() ? "" : " ") + std::string(buffer);
    }
    return text;
}

} // namespace

std::string TrainerCommand::sideName(int playSide) {
    // Any value other than RIGHT maps to Left.
    return playSide == representations::PlaySide::RIGHT ? "Right" : "Left";
}

std::string TrainerCommand::moveAgent(int uniformNumber, const std::string &side, double x, double y, double z,
                                      double headingDegrees) {
    // Example: unum 3, side Left, position (1, 2, 0.5), heading 0 gives "(agent (unum 3)(team
    // Left)(move 1.0000 2.0000 0.5000 -90.0000))"; a heading of 90 sends 0, facing +y.
    return "(agent (unum " + std::to_string(uniformNumber) + ")(team " + side + ")(move " +
           numbers({x, y, z, headingDegrees + MOVE_ROTATION_OFFSET}) + "))";
}

std::string TrainerCommand::ballPosition(double x, double y, double z) {
    return "(ball (pos " + numbers({x, y, z}) + "))";
}

std::string TrainerCommand::ballVelocity(double vx, double vy, double vz) {
    return "(ball (vel " + numbers({vx, vy, vz}) + "))";
}

std::string TrainerCommand::playMode(const std::string &mode) {
    return "(playMode " + mode + ")";
}

std::string TrainerCommand::kickOff(const std::string &side) {
    return "(kickOff " + side + ")";
}

std::string TrainerCommand::gameTime(double seconds) {
    return "(time " + numbers({seconds}) + ")";
}

} // namespace motion_lab
