#ifndef MOTION_LAB_TRAINERCOMMAND_H
#define MOTION_LAB_TRAINERCOMMAND_H

#include <string>

namespace motion_lab {

// The commands the server takes on its monitor port to place the robot and
// the ball and to set the play mode. Positions are field coordinates in
// metres, the robot's heading in degrees counter-clockwise from the x axis.
// The server's own rotation of a moved robot counts from the y axis (0 faces
// +y); moveAgent converts, so a heading of 0 faces the opponent goal.
class TrainerCommand {
public:
    // The server names the sides Left and Right; the agent knows its side
    // as 0 (left) or 1 (right).
    static std::string sideName(int playSide);

    static constexpr double MOVE_ROTATION_OFFSET = -90.0;

    static std::string moveAgent(int uniformNumber, const std::string &side, double x, double y, double z,
                                 double headingDegrees);
    static std::string ballPosition(double x, double y, double z);
    static std::string ballVelocity(double vx, double vy, double vz);
    static std::string playMode(const std::string &mode);
    static std::string kickOff(const std::string &side);
    // Sets the game clock, in seconds.
    static std::string gameTime(double seconds);
};

} // namespace motion_lab

#endif
