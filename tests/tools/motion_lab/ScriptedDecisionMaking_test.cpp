/*
 * Checks ScriptedDecisionMaking, the decision maker a trial drives by hand. A walk, keyframe or
 * kick call sets the movement request that every later cycle returns, until another call replaces
 * it or none clears it. The look request is kept apart and changes only through look and
 * stopLooking. With handOver, decide runs the given core and the getters pass on that core's
 * requests, until a scripting call takes the cycles back. The say and beam requests stay empty
 * unless a core supplies them.
 */
#include "ScriptedDecisionMaking.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control/KeyframeRequest.h"
#include "control/LookRequest.h"
#include "modeling/Modeling.h"
#include "control/WalkRequest.h"

namespace {

using control::MovementRequestType;
using motion_lab::ScriptedDecisionMaking;
using tesmera_lib::math::Pose2D;

// The walk velocity is read as psi, then x, then y, the same order as Pose2D's constructor. The
// same shared pointer comes back each cycle.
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
    // With no mode given, the request's mode must equal what WalkRequest::decideWalkMode picks for
    // that velocity.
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

// Walking sets no look request, so nothing turns the neck. Look and movement are independent: none
// keeps the look, and only stopLooking clears it.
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

namespace {

// A core that asks for one thing of each kind and counts its cycles.
class CountingCore : public decision_making::DecisionMaking {
public:
    // Counts decide calls, so the test can tell whether the script passed a cycle on to it.
    void decide(modeling::Modeling &) override { ++cycles; }
    std::shared_ptr<std::string> getSayMessage() override { return say; }
    std::shared_ptr<control::LookRequest> getLookRequest() override { return look; }
    std::shared_ptr<control::MovementRequest> getMovementRequest() override { return movement; }
    std::shared_ptr<Pose2D> getBeamRequest() override { return beam; }

    // Every request is preset and non-empty, so any empty result after handOver must come from the
    // script itself.
    int cycles = 0;
    std::shared_ptr<std::string> say = std::make_shared<std::string>("hi");
    std::shared_ptr<control::LookRequest> look = std::make_shared<control::LookRequest>(0.1, 0.0);
    std::shared_ptr<control::MovementRequest> movement =
        std::make_shared<control::WalkRequest>(Pose2D(0.0, 0.2, 0.0));
    std::shared_ptr<Pose2D> beam = std::make_shared<Pose2D>(0.0, -1.0, 0.0);
};

// The script's walk is overridden once the core is handed over: all four getters return the core's
// pointers. After none, decide no longer reaches the core, and movement, say and beam are empty
// again.
TEST(ScriptedDecisionMakingTest, AHandedOverCoreDecidesUntilTheTrialScriptsAgain) {
    ScriptedDecisionMaking script;
    modeling::Modeling modeling(1, "Tesmera");
    auto core = std::make_shared<CountingCore>();
    script.walk(Pose2D(0.0, 0.5, 0.0));
    script.handOver(core);
    script.decide(modeling);
    EXPECT_EQ(core->cycles, 1);
    EXPECT_EQ(script.getMovementRequest(), core->movement);
    EXPECT_EQ(script.getLookRequest(), core->look);
    EXPECT_EQ(script.getSayMessage(), core->say);
    EXPECT_EQ(script.getBeamRequest(), core->beam);

    script.none();
    script.decide(modeling);
    EXPECT_EQ(core->cycles, 1) << "scripting takes the cycle back";
    EXPECT_FALSE(script.getMovementRequest());
    EXPECT_FALSE(script.getSayMessage());
    EXPECT_FALSE(script.getBeamRequest());
}

} // namespace
