/*
 * Checks ServerClock against clock readings with known pace errors: the error at a given reading,
 * and whether the server still keeps pace there. It also checks that the warning text gives the
 * reading, the error as a percentage, and the advice to restart the server.
 */
#include "ServerClock.h"

#include <gtest/gtest.h>

namespace {

using motion_lab::ServerClock;

struct ClockCase {
    double clock;
    double paceError; // as the server's single-precision sum makes it
    bool keepsPace;
};

class ServerClockTest : public ::testing::TestWithParam<ClockCase> {};

// A pace error of 0.001 at 3000 s still keeps pace, while -0.023 at 10000 s does not, so the limit
// lies between those magnitudes.
TEST_P(ServerClockTest, PaceFollowsTheServersSinglePrecisionSum) {
    const ClockCase &c = GetParam();
    EXPECT_NEAR(ServerClock::paceError(c.clock), c.paceError, 0.002);
    EXPECT_EQ(ServerClock::keepsPace(c.clock), c.keepsPace);
}

INSTANTIATE_TEST_SUITE_P(Readings, ServerClockTest,
                         ::testing::Values(ClockCase{0.0, 0.0, true},
                                           ClockCase{600.0, 0.0, true},    // a whole match
                                           ClockCase{3000.0, 0.001, true}, // 82 units of 2^-12 s
                                           ClockCase{10000.0, -0.023, false},
                                           ClockCase{70000.0, 0.172, false},
                                           ClockCase{300000.0, 0.5625, false}));

// At 70000 s the pace error is 0.172, which the warning shows as "+17 %" together with the clock
// reading in whole seconds.
TEST(ServerClockTest, WarningSaysHowFarOffAndWhatToDo) {
    const std::string text = ServerClock::warning(70000.0);
    EXPECT_NE(text.find("70000 s"), std::string::npos) << text;
    EXPECT_NE(text.find("+17 %"), std::string::npos) << text;
    EXPECT_NE(text.find("Restart the server"), std::string::npos) << text;
}

} // namespace
