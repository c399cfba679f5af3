/*
 * Checks where BeamBehavior places each player: a fixed spot for each uniform number and play
 * mode, facing psi 0, given only as a beam request and never as a movement request. Number 10
 * beams to -0.5 before kick-off and after their goal, but to -2.5 after ours. The static beamPose
 * is also called without a scene, and numbers such as 0, 12 and -3 get the centre spot.
 */
#include "decision_making/behavior/set_play/BeamBehavior.h"

#include <gtest/gtest.h>

#include "SetPlayScene.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace behavior {
namespace {

using representations::RelativePlayMode;
using testing::SetPlayScene;

// Each case gives the number, the mode and the expected x and y of the beam request.
TEST(BeamBehavior, EachNumberHasItsPlaceAndTheCentreForwardStandsBackAfterOurGoal) {
    struct Case {
        int number;
        int playMode;
        double x;
        double y;
    };
    for (const Case &c : {Case{5, RelativePlayMode::BEFORE_KICK_OFF, -6.0, 2.0},
                          Case{1, RelativePlayMode::BEFORE_KICK_OFF, -14.9, 0.0},
                          Case{9, RelativePlayMode::OPPONENT_GOAL, -2.0, 9.0},
                          Case{11, RelativePlayMode::OWN_GOAL, -2.0, -9.8},
                          Case{10, RelativePlayMode::BEFORE_KICK_OFF, -0.5, 0.0},
                          Case{10, RelativePlayMode::OPPONENT_GOAL, -0.5, 0.0},
                          Case{10, RelativePlayMode::OWN_GOAL, -2.5, 0.0}}) {
        SetPlayScene scene(c.number, c.playMode);
        BeamBehavior beam;
        beam.behave(scene.models());
        const auto request = beam.getBeamRequest();
        ASSERT_TRUE(request) << c.number;
        EXPECT_DOUBLE_EQ(request->translationX, c.x) << "player " << c.number << ", mode " << c.playMode;
        EXPECT_DOUBLE_EQ(request->translationY, c.y) << "player " << c.number << ", mode " << c.playMode;
        EXPECT_EQ(request->psi, 0.0);
        EXPECT_FALSE(beam.getMovementRequest()) << "beaming moves no joint";
    }
}

TEST(BeamBehavior, ANumberOutsideTheTeamGoesToTheCentreSpot) {
    for (int number : {0, 12, -3}) {
        const auto pose = BeamBehavior::beamPose(number, RelativePlayMode::BEFORE_KICK_OFF);
        EXPECT_EQ(pose.translationX, 0.0) << number;
        EXPECT_EQ(pose.translationY, 0.0) << number;
    }
}

} // namespace
} // namespace behavior
} // namespace decision_making
