#ifndef MOTION_LAB_POSTURE_H
#define MOTION_LAB_POSTURE_H

#include <optional>
#include <string>

#include "tesmera_lib/math/Vector3.h"

namespace motion_lab {

// Whether the robot is down or up, from the height of its head (ground
// truth) and the tilt of its torso (the accelerometer: at rest it reads the
// reaction to gravity, along the torso's z axis when the robot is upright).
// A standing or walking robot carries its head at about 0.5 m, a lying one
// below 0.2 m. Between the two height thresholds it is neither, so a robot
// crouching through a motion does not flicker between fallen and upright.
//
// The accelerometer's axes are the server's: y forward, z up.
class Posture {
public:
    static constexpr double FALLEN_HEIGHT = 0.30;
    static constexpr double UPRIGHT_HEIGHT = 0.40;
    static constexpr double FALLEN_TILT = 60.0;  // degrees
    static constexpr double UPRIGHT_TILT = 30.0; // degrees

    // Angle between the measured acceleration and the torso's z axis, in
    // degrees; 0 for a reading too small to tell.
    static double tiltDegrees(const tesmera_lib::math::Vector3<double> &acceleration);
    // The torso's lean about its sideways axis, in degrees: positive
    // forward (90 lying on the front), negative backward.
    static double pitchDegrees(const tesmera_lib::math::Vector3<double> &acceleration);

    static bool isFallen(double headHeight, double tiltDegrees);
    static bool isUpright(double headHeight, double tiltDegrees);

    // The side a lying robot rests on: "back" when the torso's forward axis
    // points up, "front" when it points down, else "side"; "upright" while
    // the torso's z axis is nearest to vertical.
    static std::string lyingSide(const tesmera_lib::math::Vector3<double> &acceleration);
};

// How long a condition has held without a break, in server time.
class HoldTimer {
public:
    void update(double time, bool condition);
    void reset();
    // Seconds since the condition last became true; 0 while it is false.
    double heldFor(double time) const;
    // When the current run of the condition began, if it holds.
    std::optional<double> since() const;

private:
    std::optional<double> start;
};

} // namespace motion_lab

#endif
