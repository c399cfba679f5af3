/*
 * Checks which play modes make a fresh goalie role beam rather than move, where the beam puts it,
 * and that a lost ball still makes it turn on the spot while beaming.
 */
#include "decision_making/role/GoalieRole.h"

#include <gtest/gtest.h>

#include "../behavior/BehaviorScene.h"
#include "control/WalkRequest.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace {

using behavior::testing::BehaviorScene;
using behavior::testing::walkOf;
using representations::RelativePlayMode;

TEST(GoalieRole, BeamsBeforeKickOffAndAfterGoalsAndKeepsGoalOtherwise) {
    // Each case pairs a play mode with whether the goalie beams; a beaming mode must also leave
    // the movement request empty.
    const struct {
        int playMode;
        bool beams;
    } cases[] = {{RelativePlayMode::BEFORE_KICK_OFF, true},
                 {RelativePlayMode::OWN_GOAL, true},
                 {RelativePlayMode::OPPONENT_GOAL, true},
                 {RelativePlayMode::PLAY_ON, false},
                 {RelativePlayMode::OWN_GOAL_KICK, false},
                 {RelativePlayMode::OPPONENT_KICK_IN, false}};
    for (const auto &c : cases) {
        BehaviorScene scene(1);
        scene.self(-14, 0, 0).ball(-5, 0).playMode(c.playMode);
        role::GoalieRole keeper;
        keeper.execute(scene.models());
        EXPECT_EQ(c.beams, keeper.getBeamRequest() != nullptr) << "play mode " << c.playMode;
        EXPECT_EQ(c.beams, keeper.getMovementRequest() == nullptr) << "play mode " << c.playMode;
        if (c.beams) {
            // Every beaming mode sends the keeper to the same x, -14.9, whatever its current -14.
            EXPECT_EQ(-14.9, keeper.getBeamRequest()->translationX);
        }
    }
    // With the ball lost it turns on the spot to find it, beam or not.
    BehaviorScene lost(1);
    // The third argument leaves the ball untracked, which overrides the empty movement that
    // BEFORE_KICK_OFF gives above.
    lost.ball(-5, 0, false).playMode(RelativePlayMode::BEFORE_KICK_OFF);
    role::GoalieRole keeper;
    keeper.execute(lost.models());
    ASSERT_TRUE(walkOf(keeper.getMovementRequest()));
    EXPECT_DOUBLE_EQ(role::Role::LOST_BALL_TURN_RATE, walkOf(keeper.getMovementRequest())->getVelocity().psi);
    EXPECT_TRUE(keeper.getBeamRequest());
}

} // namespace
} // namespace decision_making
