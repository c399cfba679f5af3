/*
 * Checks HeadScan's pan as a function of time and its constructor's limits. A sweep must start at
 * zero, reach full amplitude to the left a quarter period in, pass back through zero at half a
 * period, reach full amplitude to the right at three quarters, and then repeat, all at a fixed
 * tilt. The default scan, sampled every 0.02 s, must never move faster than the neck's speed and
 * must reach about π/2 to each side. Amplitudes, tilts, periods or NaN values the neck cannot
 * follow must throw std::invalid_argument.
 */
#include "HeadScan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using motion_lab::HeadScan;

// One sample point: a time as a share of the period and the expected pan as a share of the
// amplitude.
struct ScanMoment {
    double fractionOfPeriod;
    double panOfAmplitude; // -1 right, +1 left
};

TEST(HeadScanTest, PansLeftFirstThenRightAndRepeats) {
    const double amplitude = 1.2;
    const double period = 4.0;
    const HeadScan scan(amplitude, period, -0.3);
    // With period 4 s the share 0.25 gives t = 1 s, where the pan must be +1.2. The shares 1.25
    // and 10.75 land on the same phases as 0.25 and 0.75, which checks that the sweep repeats.
    for (const ScanMoment &moment : {ScanMoment{0.0, 0.0}, ScanMoment{0.25, 1.0}, ScanMoment{0.5, 0.0},
                                     ScanMoment{0.75, -1.0}, ScanMoment{1.25, 1.0}, ScanMoment{10.75, -1.0}}) {
        const double t = moment.fractionOfPeriod * period;
        EXPECT_NEAR(scan.pan(t), moment.panOfAmplitude * amplitude, 1e-9) << "at " << t << " s";
        // at(t) must carry the same pan as pan(t) and keep the tilt given to the constructor.
        const control::LookRequest look = scan.at(t);
        EXPECT_NEAR(look.getPan(), scan.pan(t), 1e-12);
        EXPECT_DOUBLE_EQ(look.getTilt(), -0.3) << "the tilt stays";
    }
}

// The trial asks anew every cycle: from one cycle to the next the pan must
// never move faster than the neck turns, nor beyond the neck's stops.
TEST(HeadScanTest, TheDefaultScanStaysWithinWhatTheNeckCanDo) {
    const HeadScan scan;
    const double cycle = 0.02;
    const double neckSpeed = 6.1395;
    double widest = 0.0;
    for (int i = 1; i <= 1000; ++i) {
        const double pan = scan.pan(i * cycle);
        widest = std::max(widest, std::fabs(pan));
        // The pan's change between two neighbouring cycles, divided by 0.02 s, is its average
        // speed over that cycle; 1000 cycles cover 20 s of scanning.
        EXPECT_LE(std::fabs(pan - scan.pan((i - 1) * cycle)) / cycle, neckSpeed);
    }
    EXPECT_NEAR(widest, M_PI / 2, 0.01) << "the scan sees well to both sides";
    EXPECT_LE(widest, HeadScan::MAX_PAN);
}

struct RefusedScan {
    double amplitude;
    double period;
    double tilt;
};

TEST(HeadScanTest, RefusesScansTheNeckCannotFollow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The last case's 9.4 rad/s is amplitude × 2π ÷ period, 1.5 × 6.283, well above the 6.1395
    // rad/s neck speed of the test before.
    for (const RefusedScan &scan : {RefusedScan{2.2, 4.0, 0.0},   // beyond the yaw stop (119.5°)
                                    RefusedScan{-0.1, 4.0, 0.0},  // no such amplitude
                                    RefusedScan{1.0, 4.0, 0.6},   // beyond the pitch stop
                                    RefusedScan{1.0, 0.0, 0.0},   // no period
                                    RefusedScan{1.0, nan, 0.0},   //
                                    RefusedScan{nan, 4.0, 0.0},   //
                                    RefusedScan{1.5, 1.0, 0.0}}) { // 9.4 rad/s at its fastest
        EXPECT_THROW(HeadScan(scan.amplitude, scan.period, scan.tilt), std::invalid_argument)
            << scan.amplitude << " rad every " << scan.period << " s, tilt " << scan.tilt;
    }
    // Zero is the edge of the amplitude range: -0.1 is refused, 0 must be accepted.
    EXPECT_NO_THROW(HeadScan(0.0, 4.0, 0.0)) << "a head held still is a scan too";
}

} // namespace
