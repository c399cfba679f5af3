#ifndef DECISION_MAKING_BEHAVIOR_HEADLIMITS_H
#define DECISION_MAKING_BEHAVIOR_HEADLIMITS_H

namespace decision_making {
namespace behavior {

// How far the neck turns, in radians relative to the torso: the server stops
// the yaw at ±119.5° and the pitch at −38.5° (down) and 29.5° (up). Every
// look request is brought inside these before it is issued, so a request
// never asks the joint controller to push against a stop.
class HeadLimits {
public:
    static constexpr double PAN_LIMIT = 2.0856684561332237;        // 119.5°
    static constexpr double TILT_MIN_LIMIT = -0.6719517620178169;  // -38.5°
    static constexpr double TILT_MAX_LIMIT = 0.5148721293383272;   // 29.5°

    // Wraps to (−π, π], then clamps to ±PAN_LIMIT: a direction behind the
    // robot becomes the nearer stop.
    static double pan(double pan);
    static double tilt(double tilt);
    static bool contains(double pan, double tilt);
};

} // namespace behavior
} // namespace decision_making

#endif
