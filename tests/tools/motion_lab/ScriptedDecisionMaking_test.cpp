#include "ScriptedDecisionMaking.h"

#include <gtest/gtest.h>

#include <memory>

#include "control/KeyframeRequest.h"
#include "control/WalkRequest.h"

namespace {

using control::MovementRequestType;
using motion_lab::ScriptedDecisionMaking;
using tesmera_lib::math::Pose2D;

TEST(ScriptedDecisionMakingTest, HandsOverWhatTheTrialSetUntilItChanges) {
    ScriptedDecisionMaking script;
    EXPECT_FALSE(script.getMovementRequest());

    script.walk(Pose2D(0.5, 0.2, -0.1), 1);
    auto walk = std::dynamic_pointer_cast<control::WalkRequest>(script.getMovementRequest());
    ASSERT_TRUE(walk);
    EXPECT_EQ(static_cast<int>(walk->getWalkMode()), 1);
    EXPECT_DOUBLE_EQ(walk->getVelocity().psi, 0.5);
    EXPECT_DOUBLE_EQ(walk->getVelocity().translationX, 0.2);
    EXPECT_DOUBLE_EQ(walk->getVelocity().translationY, -0.1);
    EXPECT_EQ(script.getMovementRequest(), walk) << "the same request every cycle";

    script.walk(Pose2D(0.0, 0.0, 0.2));
    walk = std::dynamic_pointer_cast<control::WalkRequest>(script.getMovementRequest());
    EXPECT_EQ(static_cast<int>(walk->getWalkMode()), control::WalkRequest::decideWalkMode(Pose2D(0.0, 0.0, 0.2)))
        << "without a mode the request chooses, as the agent's own do";

    script.keyframe("fallBack", true);
    auto keyframe = std::dynamic_pointer_cast<control::KeyframeRequest>(script.getMovementRequest());
    ASSERT_TRUE(keyframe);
    EXPECT_EQ(keyframe->getName(), "fallBack");
    EXPECT_TRUE(keyframe->isInverted());

    script.kick();
    EXPECT_EQ(script.getMovementRequest()->getMovementType(), MovementRequestType::KICK);
    script.none();
    EXPECT_FALSE(script.getMovementRequest());
}

TEST(ScriptedDecisionMakingTest, LooksOnlyWhereTheTrialSaysAndNeverSpeaksOrBeams) {
    ScriptedDecisionMaking script;
    script.walk(Pose2D(0.0, 0.3, 0.0));
    EXPECT_FALSE(script.getLookRequest()) << "the neck stays straight unless asked";
    EXPECT_FALSE(script.getSayMessage());
    EXPECT_FALSE(script.getBeamRequest());

    script.look(control::LookRequest(0.7, -0.2));
    auto look = script.getLookRequest();
    ASSERT_TRUE(look);
    EXPECT_DOUBLE_EQ(look->getPan(), 0.7);
    EXPECT_DOUBLE_EQ(look->getTilt(), -0.2);
    script.none();
    EXPECT_EQ(script.getLookRequest(), look) << "stopping the motion leaves the look";
    script.look(control::LookRequest(-0.4, 0.0));
    EXPECT_DOUBLE_EQ(script.getLookRequest()->getPan(), -0.4);
    script.stopLooking();
    EXPECT_FALSE(script.getLookRequest());
}

} // namespace
