/*
 * Checks the movement request types. A walk request derives its walk mode from the sideways speed
 * unless a mode is passed in, and it refuses NaN in any velocity component. Keyframe and kick
 * requests report their own movement type. The tests only construct requests and read their
 * getters.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "control/KeyframeRequest.h"
#include "control/KickRequest.h"
#include "control/WalkRequest.h"

namespace {

using control::MovementRequestType;
using control::WalkMode;
using control::WalkRequest;
using tesmera_lib::math::Pose2D;

// Pose2D takes psi first: Pose2D(psi, x, y).
struct ModeCase {
    // The requested velocity and the mode expected for it; the mode is held as an int, so cases
    // can use enum values or bare numbers.
    Pose2D velocity;
    int mode;
};

class WalkRequestModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WalkRequestModeTest, ModeFollowsTheSidewaysSpeed) {
    const WalkRequest request(GetParam().velocity);
    EXPECT_EQ(static_cast<int>(request.getWalkMode()), GetParam().mode);
    EXPECT_EQ(request.getMovementType(), MovementRequestType::WALK);
}

// Sideways speed 0.05 gives SPRINT and ±0.2 gives TURN whatever the sign. A pure turn of 2.18 with
// no sideways speed stays SPRINT, so turn speed alone does not select TURN.
INSTANTIATE_TEST_SUITE_P(Velocities, WalkRequestModeTest,
                         ::testing::Values(ModeCase{Pose2D(0.0, 0.3, 0.05), WalkMode::SPRINT},
                                           ModeCase{Pose2D(0.0, 0.3, 0.2), WalkMode::TURN},
                                           ModeCase{Pose2D(0.0, 0.3, -0.2), WalkMode::TURN},
                                           ModeCase{Pose2D(2.18, 0.0, 0.0), WalkMode::SPRINT},
                                           // The bound itself is not small.
                                           ModeCase{Pose2D(0.0, 0.0, WalkRequest::SMALL_VY), WalkMode::TURN}));

TEST(WalkRequestTest, GivenModeIsKeptEvenIfMotionControlDoesNotKnowIt) {
    // With sideways speed 0.2 the derived mode would be TURN, yet the given CONDUCT reads back as
    // 3.
    EXPECT_EQ(static_cast<int>(WalkRequest(Pose2D(0.0, 0.3, 0.2), WalkMode::CONDUCT).getWalkMode()), 3);
    // A bare value with no named mode is stored unchanged as well.
    EXPECT_EQ(static_cast<int>(WalkRequest(Pose2D(0.0, 0.3, 0.2), 11).getWalkMode()), 11);
}

TEST(WalkRequestTest, NotANumberComponentCannotBeRequested) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is placed in psi, x and y in turn, so each component is checked on its own.
    for (const Pose2D &velocity : {Pose2D(nan, 0.1, 0.0), Pose2D(0.0, nan, 0.0), Pose2D(0.0, 0.1, nan)}) {
        try {
            WalkRequest request(velocity);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error &error) {
            // The one-argument constructor is checked for the exact message, the two-argument one
            // only for the exception type.
            EXPECT_STREQ(error.what(), "nan");
        }
        EXPECT_THROW(WalkRequest(velocity, WalkMode::NORMAL), std::runtime_error);
    }
}

TEST(MovementRequestTest, KindsCarryTheirTypes) {
    // The keyframe request keeps the page name and the inverted flag it was built with.
    const control::KeyframeRequest keyframe("standUpFromFront", true);
    EXPECT_EQ(keyframe.getMovementType(), MovementRequestType::KEYFRAME);
    EXPECT_EQ(keyframe.getName(), "standUpFromFront");
    EXPECT_TRUE(keyframe.isInverted());
    EXPECT_EQ(control::KickRequest().getMovementType(), MovementRequestType::KICK);
}

} // namespace
