/*
 * Tests that AngleController::control wraps desired minus current onto the short way round,
 * multiplies it by the gain and clamps it to plus or minus the maximum command, keeping no state
 * between calls. An error of exactly pi comes out as -pi, and whole turns are removed before the
 * gain, so 4 pi + 0.1 gives 0.1.
 */
#include "tesmera_lib/control/AngleController.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tesmera_lib {
namespace control {
namespace {

const double PI = 3.141592653589793;

struct AngleCase {
    const char *label;
    double gain;
    double maxCommand;
    double desired;
    double current;
    double expected;
};

class AngleControllerCases : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleControllerCases, ControlsTheShortWayRound) {
    const AngleCase &c = GetParam();
    AngleController controller(c.gain, c.maxCommand);
    EXPECT_NEAR(c.expected, controller.control(c.desired, c.current), 1e-12) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleControllerCases,
    ::testing::Values(
        // 6.0 rad the long way is 6 - 2 pi the short way.
        AngleCase{"across the branch cut", 1.0, 10.0, 3.0, -3.0, 6.0 - 2.0 * PI},
        AngleCase{"across the cut the other way", 1.0, 10.0, -3.0, 3.0, 2.0 * PI - 6.0},
        AngleCase{"small error times gain", 2.0, 10.0, 0.5, 0.25, 0.5},
        AngleCase{"saturated above", 5.0, 1.0, 1.0, 0.0, 1.0},
        AngleCase{"saturated below", 5.0, 1.0, -1.0, 0.0, -1.0},
        AngleCase{"half turn counts as minus pi", 1.0, 10.0, PI, 0.0, -PI},
        AngleCase{"whole turns removed", 1.0, 10.0, 4.0 * PI + 0.1, 0.0, 0.1}));

TEST(AngleController, IsStateless) {
    AngleController controller(1.0, 10.0);
    const double first = controller.control(1.0, 0.5);
    // A call with another error in between must leave the repeated result unchanged.
    controller.control(-2.0, 2.0);
    EXPECT_DOUBLE_EQ(first, controller.control(1.0, 0.5));
}

} // namespace
} // namespace control
} // namespace tesmera_lib
