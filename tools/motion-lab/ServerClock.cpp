/*
 * Checks whether the server's single-precision clock still advances by one STEP per step at a
 * given reading, and words a warning for when it does not.
 */
#include "ServerClock.h"

#include <cmath>
#include <sstream>

namespace motion_lab {

double ServerClock::paceError(double clockSeconds) {
    // The sum the server forms, in its own number format.
    const float clock = static_cast<float>(clockSeconds);
    const float next = clock + static_cast<float>(STEP);
    // At large readings the float sum rounds to the float spacing, so next - clock differs from
    // STEP. Dividing by STEP and subtracting 1 leaves the relative error, which is 0 while the sum
    // is exact.
    return (static_cast<double>(next) - static_cast<double>(clock)) / STEP - 1.0;
}

bool ServerClock::keepsPace(double clockSeconds) {
    return std::abs(paceError(clockSeconds)) <= PACE_TOLERANCE;
}

std::string ServerClock::warning(double clockSeconds) {
    std::ostringstream text;
    // With fixed notation and precision 0, the reading prints in whole seconds and the error in
    // whole percent. showpos gives the error its sign.
    text.precision(0);
    text << std::fixed << "the server's clock reads " << clockSeconds << " s: at that size each 0.02 s step adds "
         << std::showpos << paceError(clockSeconds) * 100.0 << std::noshowpos
         << " % to it, so the robot's motions run at the wrong pace. Restart the server for figures that hold in a "
            "match.";
    return text.str();
}

} // namespace motion_lab
