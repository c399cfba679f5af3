#ifndef MOTION_LAB_SERVERCLOCK_H
#define MOTION_LAB_SERVERCLOCK_H

#include <string>

#include "representations/TesmeraConstants.h"

namespace motion_lab {

// The server adds up its simulation clock in single precision. Once the
// clock has grown large, one 0.02 s step no longer adds 0.02 s to it: the
// agent then reads a clock that runs at the wrong pace, and every motion
// timed by it (keyframe pages, the walk's and the kick's time steps) plays
// too fast or too slow. A server left running in sync mode gets there
// quickly: with no agent connected, it steps as fast as it can.
class ServerClock {
public:
    // One simulation step, s.
    static constexpr double STEP = representations::TesmeraConstants::SAMPLE_TIME;
    // Past this share of a step, figures stop being those of a match.
    static constexpr double PACE_TOLERANCE = 0.01;

    // How far one step, as the server adds it at this clock reading, is
    // off the real step: +0.17 means the clock runs 17 % fast.
    static double paceError(double clockSeconds);
    static bool keepsPace(double clockSeconds);
    // What to tell the user about a clock that no longer keeps pace.
    static std::string warning(double clockSeconds);
};

} // namespace motion_lab

#endif
