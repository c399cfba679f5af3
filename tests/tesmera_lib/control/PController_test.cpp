/*
 * Tests PController: update returns gain times error clamped to plus or minus the bound, and keeps
 * it as the command that getCommand returns, which starts at 0. A default controller outputs 0
 * until setParams supplies a gain and a bound, and setParams replaces both.
 */
#include "tesmera_lib/control/PController.h"

#include <gtest/gtest.h>

namespace tesmera_lib {
namespace control {
namespace {

struct PCase {
    double error;
    double expected;
};

class PControllerSaturation : public ::testing::TestWithParam<PCase> {};

TEST_P(PControllerSaturation, OutputIsGainTimesErrorWithinTheBound) {
    PController controller(2.0, 1.0);
    EXPECT_DOUBLE_EQ(GetParam().expected, controller.update(GetParam().error));
    EXPECT_DOUBLE_EQ(GetParam().expected, controller.getCommand());
}

// With gain 2 and bound 1, 0.3 gives 0.6, 0.5 lands exactly on the bound, and 3.0 clamps to 1.0.
INSTANTIATE_TEST_SUITE_P(GainTwoBoundOne, PControllerSaturation,
                         ::testing::Values(PCase{0.3, 0.6}, PCase{-0.3, -0.6}, PCase{0.5, 1.0}, PCase{3.0, 1.0},
                                           PCase{-3.0, -1.0}, PCase{0.0, 0.0}));

TEST(PController, DefaultOutputsZeroUntilParametersAreSet) {
    PController controller;
    EXPECT_DOUBLE_EQ(0.0, controller.getCommand());
    EXPECT_DOUBLE_EQ(0.0, controller.update(5.0));

    controller.setParams(0.5, 10.0);
    EXPECT_DOUBLE_EQ(2.5, controller.update(5.0));
}

TEST(PController, CommandHoldsTheLastOutput) {
    PController controller(1.0, 2.0);
    EXPECT_DOUBLE_EQ(0.0, controller.getCommand());
    controller.update(1.5);
    // -4 clamps to -2 and replaces the 1.5 from the previous update.
    controller.update(-4.0);
    EXPECT_DOUBLE_EQ(-2.0, controller.getCommand());
}

TEST(PController, SetParamsReplacesGainAndBound) {
    PController controller(100.0, 100.0);
    controller.setParams(1.0, 0.25);
    EXPECT_DOUBLE_EQ(0.25, controller.update(1.0));
    // The new bound of 0.25 clamps the first call; the second, 0.1 times gain 1, stays below it.
    EXPECT_DOUBLE_EQ(0.1, controller.update(0.1));
}

} // namespace
} // namespace control
} // namespace tesmera_lib
