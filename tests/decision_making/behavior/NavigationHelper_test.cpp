/*
 * Tests NavigationHelper and NavigationHelperParams against the shipped navigation sets, loaded
 * before each test: saturation of walk commands within a mode's limits, which static
 * NavigationParams set a walk mode reads with fallback to the normal set, turn limits read from
 * degrees, and short-way angle control. The cases pin exact values such as the sprint limits and
 * the turn gain.
 */
#include "decision_making/behavior/NavigationHelper.h"

#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "representations/NavigationParams.h"

namespace decision_making {
namespace behavior {
namespace {

using representations::NavigationParams;
using testing::degrees;
using tesmera_lib::math::Pose2D;

class NavigationHelperTest : public ::testing::Test {
protected:
    // The sets are static, so each test starts from freshly loaded values.
    void SetUp() override { testing::loadShippedNavigationSets(); }
};

TEST_F(NavigationHelperTest, SaturatesTurnFirstThenTranslationWithinTheModesLimits) {
    // The "sprint" set: 0.9 forward, 0.5 backward, 0.3 sideways (m/s), 115 deg/s.
    const double maxTurn = degrees(115.0);
    struct Case {
        const char *label;
        // Pose2D takes psi first, then x and y.
        Pose2D command;
        Pose2D expected;
    };
    // Worked: a 45 deg command gets the mean of the 0.9 forward and 0.3 side limits, 0.6 per axis;
    // turning at half of 115 deg/s leaves half the 0.9 budget, 0.45; -5 rad clamps to -115 deg/s
    // and uses the whole budget.
    const Case cases[] = {
        {"within the limits: unchanged", {0.5, 0.3, 0.1}, {0.5, 0.3, 0.1}},
        {"forward, by the forward limit", {0.0, 2.0, 0.0}, {0.0, 0.9, 0.0}},
        {"backward, by the backward limit", {0.0, -2.0, 0.0}, {0.0, -0.5, 0.0}},
        {"sideways, by the side limit", {0.0, 0.0, -2.0}, {0.0, 0.0, -0.3}},
        {"diagonal: the limits blend, direction kept", {0.0, 1.0, 1.0},
         {0.0, (0.3 + 0.9) * 0.5, (0.3 + 0.9) * 0.5}},
        {"turn at the limit leaves no translation", {maxTurn, 0.5, 0.0}, {maxTurn, 0.0, 0.0}},
        {"turn beyond the limit: clamped, no translation", {-5.0, 0.5, 0.2}, {-maxTurn, 0.0, 0.0}},
        {"half the turn limit halves the budget", {maxTurn / 2, 2.0, 0.0}, {maxTurn / 2, 0.45, 0.0}},
        {"nothing commanded", {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    };
    for (const Case &c : cases) {
        NavigationHelper helper;
        const Pose2D result = helper.saturateWalkVelocity(c.command, control::WalkMode::SPRINT);
        EXPECT_NEAR(result.translationX, c.expected.translationX, 1e-9) << c.label;
        EXPECT_NEAR(result.translationY, c.expected.translationY, 1e-9) << c.label;
        EXPECT_NEAR(result.psi, c.expected.psi, 1e-9) << c.label;
    }
}

TEST_F(NavigationHelperTest, WalkModesWithoutAUsableSetUseTheNormalSet) {
    struct Case {
        int mode;
        const NavigationParams &set;
    };
    // Modes 0, 1, 2, 10, 13 and -1 fall back to the normal set.
    const Case cases[] = {
        {0, NavigationParams::normalParams},        {1, NavigationParams::normalParams}, // precise: all zero
        {2, NavigationParams::normalParams},        {3, NavigationParams::conductParams},
        {4, NavigationParams::turnParams},          {5, NavigationParams::sprintParams},
        {6, NavigationParams::circleParams},        {7, NavigationParams::conductTurnParams},
        {8, NavigationParams::turnConductParams},   {9, NavigationParams::turnSprintParams},
        {10, NavigationParams::normalParams},       {11, NavigationParams::conductSprintParams},
        {12, NavigationParams::sprintConductParams}, {13, NavigationParams::normalParams},
        {-1, NavigationParams::normalParams},
    };
    for (const Case &c : cases) {
        // Comparing addresses checks that the static set itself is returned, not a copy.
        EXPECT_EQ(&NavigationHelperParams::navigationSetOf(c.mode), &c.set) << "mode " << c.mode;
        const NavigationHelperParams params = NavigationHelperParams::getDefaultParams(c.mode);
        // Fallback modes too must give positive limits, else the player would stand still.
        EXPECT_GT(params.maxForwardSpeed, 0.0) << "mode " << c.mode;
        EXPECT_GT(params.maxAngularSpeed, 0.0) << "mode " << c.mode;
    }
    // A set that is read but left at zero would freeze the player as well.
    const NavigationParams circle = NavigationParams::circleParams;
    // The zeroed set is restored afterwards; EXPECT failures do not stop the test, so later tests
    // see the loaded values.
    NavigationParams::circleParams = NavigationParams();
    EXPECT_EQ(&NavigationHelperParams::navigationSetOf(control::WalkMode::CIRCLE), &NavigationParams::normalParams);
    NavigationParams::circleParams = circle;
}

// The files give turn limits in degrees per second; limits read as rad/s
// (1.5 "deg/s") would leave the robot almost unable to turn.
TEST_F(NavigationHelperTest, ShippedTurnLimitsAreSensibleTurnRates) {
    const NavigationHelperParams sprint = NavigationHelperParams::getDefaultParams(control::WalkMode::SPRINT);
    EXPECT_NEAR(sprint.maxAngularSpeed, degrees(115.0), 1e-12);
    // Each mode with a set of its own must give a rate between 30 and 180 deg/s.
    for (int mode : {0, 3, 4, 5, 6, 7, 8, 9, 11, 12}) {
        const double limit = NavigationHelperParams::getDefaultParams(mode).maxAngularSpeed;
        // The walk turns about 1.5 rad/s at most (the turn trial: 2.0 commanded, 89 deg/s walked).
        EXPECT_GT(limit, degrees(30.0)) << "mode " << mode;
        EXPECT_LT(limit, degrees(180.0)) << "mode " << mode;
    }
}

TEST_F(NavigationHelperTest, ControlsTheAngleTheShortWayWithTheTurnSet) {
    NavigationHelper helper;
    // The "turn" set: gain 2.5, bound 115 deg/s.
    EXPECT_NEAR(helper.controlAngle(degrees(179.0), degrees(-179.0)), 2.5 * degrees(-2.0), 1e-9);
    EXPECT_NEAR(helper.controlAngle(degrees(-179.0), degrees(179.0)), 2.5 * degrees(2.0), 1e-9);
    // 90 deg times 2.5 is 225 deg/s, bounded to 115.
    EXPECT_NEAR(helper.controlAngle(degrees(90.0), 0.0), degrees(115.0), 1e-9);
    EXPECT_NEAR(helper.getMaxAngularSpeed(), degrees(115.0), 1e-12) << "the loaded set stays";
}

TEST_F(NavigationHelperTest, SetParametersTakesTheTurnRateInDegrees) {
    NavigationHelper helper;
    // The first value is the forward limit; the fourth, 90, is read as degrees and becomes pi / 2
    // rad/s.
    helper.setParameters(0.4, 0.2, 0.1, 90.0, 1.0);
    EXPECT_DOUBLE_EQ(helper.getMaxFSpeed(), 0.4);
    EXPECT_NEAR(helper.getMaxAngularSpeed(), M_PI / 2, 1e-12);
}

} // namespace
} // namespace behavior
} // namespace decision_making
