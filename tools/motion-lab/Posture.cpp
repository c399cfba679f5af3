/*
 * Judges the robot's posture from a torso accelerometer reading and the head's height, and times
 * how long a condition lasts. The two angle functions and lyingSide share one rule: a reading
 * under 1 m/s^2 names no gravity direction, so they give a neutral answer (0 degrees or
 * "upright"). isFallen and isUpright leave a band between them where neither holds. HoldTimer
 * expects one update per cycle and keeps only the time at which the current run of true began.
 */
#include "Posture.h"

#include <algorithm>
#include <cmath>

#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

// Below this magnitude (m/s^2) the reading says nothing about the direction
// of gravity: the first messages, or free fall.
const double SMALLEST_READING = 1.0;

double magnitude(const tesmera_lib::math::Vector3<double> &v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

} // namespace

double Posture::tiltDegrees(const tesmera_lib::math::Vector3<double> &acceleration) {
    const double length = magnitude(acceleration);
    if (length < SMALLEST_READING) {
        return 0.0;
    }
    // The angle comes from acos of z over the length. (0, 0, 9.81) gives 0 degrees and (9.81, 0,
    // 0) gives 90. The clamp keeps a ratio that rounding pushed just past ±1 from turning acos
    // into NaN.
    return tesmera_lib::math::MathUtils::radiansToDegrees(std::acos(std::clamp(acceleration.z / length, -1.0, 1.0)));
}

double Posture::pitchDegrees(const tesmera_lib::math::Vector3<double> &acceleration) {
    if (magnitude(acceleration) < SMALLEST_READING) {
        return 0.0;
    }
    // atan2(-y, z) gives 90 for a robot lying on its front, where y reads -9.81 and z reads 0.
    // Lying on its back, with y at +9.81, it gives -90.
    return tesmera_lib::math::MathUtils::radiansToDegrees(std::atan2(-acceleration.y, acceleration.z));
}

bool Posture::isFallen(double headHeight, double tiltDegrees) {
    // Either sign alone is enough to count as fallen, whereas upright below needs both.
    return headHeight < FALLEN_HEIGHT || tiltDegrees > FALLEN_TILT;
}

bool Posture::isUpright(double headHeight, double tiltDegrees) {
    return headHeight > UPRIGHT_HEIGHT && tiltDegrees < UPRIGHT_TILT;
}

std::string Posture::lyingSide(const tesmera_lib::math::Vector3<double> &acceleration) {
    const double sideways = std::abs(acceleration.x);
    const double forward = std::abs(acceleration.y);
    const double up = std::abs(acceleration.z);
    // Ties go to upright: z counts as up when it is at least as large as each other axis.
    if (magnitude(acceleration) < SMALLEST_READING || (up >= sideways && up >= forward)) {
        return "upright";
    }
    if (sideways > forward) {
        return "side";
    }
    // Only the sign of y matters here. A positive y means the forward axis points up, so the robot
    // lies on its back.
    return acceleration.y > 0.0 ? "back" : "front";
}

void HoldTimer::update(double time, bool condition) {
    // A false clears the run. A repeated true keeps the earliest start, so the run is not
    // restarted each cycle.
    if (!condition) {
        start.reset();
    } else if (!start) {
        start = time;
    }
}

void HoldTimer::reset() {
    start.reset();
}

double HoldTimer::heldFor(double time) const {
    // The result is measured from the run's start, so it only grows while the run lasts.
    return start ? time - *start : 0.0;
}

std::optional<double> HoldTimer::since() const {
    return start;
}

} // namespace motion_lab
