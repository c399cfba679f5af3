/*
 * Tests how BasicBehavior picks its state from the robot's pose relative to the ball and whether a
 * teammate is nearer to it. A table of poses checks one fresh behaviour per case. A shared
 * behaviour checks that conducting, once begun, survives drift until the robot falls too far
 * behind the ball.
 */
#include "decision_making/behavior/BasicBehavior.h"

#include <memory>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "control/KickRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::degrees;

// The ball at (5, 0), the goal straight ahead: the pose behind the ball is
// (4.6, 0), the kicking pose (4.82, 0). At (10, 0) the ball is shot.
TEST(BasicBehavior, ChoosesItsStateFromWhereTheRobotStandsToTheBall) {
    // One row per pose; state is the BasicBehavior constant expected after a single behave call.
    struct Case {
        const char *label;
        double ballX;
        double x, y, psiDegrees;
        bool teammateNearer;
        int state;
    };
    const Case cases[] = {
        {"1.5 m behind the ball: walk behind it", 5, 3.5, 0, 0, false, BasicBehavior::GO_BEHIND},
        {"in front of the ball: pass it on the side", 5, 6, 0.3, 180, false, BasicBehavior::GO_SAFE},
        {"behind it, facing the goal: conduct", 5, 4.7, 0, 5, false, BasicBehavior::CONDUCT},
        {"at the kicking pose 10 m out: conduct", 5, 4.82, 0.02, 3, false, BasicBehavior::CONDUCT},
        {"behind it, turned 30 degrees: settle", 5, 4.7, 0, 30, false, BasicBehavior::ALIGN},
        {"at the kicking pose 5 m out, aligned: kick", 10, 9.82, 0.02, 3, false, BasicBehavior::KICK},
        {"far off, a teammate nearer: formation", 5, 0, 5, 0, true, BasicBehavior::FORMATION},
        {"far off, closest: walk behind the ball", 5, 0, 5, 0, false, BasicBehavior::GO_BEHIND},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        scene.self(c.x, c.y, degrees(c.psiDegrees)).ball(c.ballX, 0);
        // Puts teammate 9 at (5.5, 0.5), about 0.71 m from a ball at (5, 0). The robot at (0, 5)
        // is about 7.07 m away, so the teammate is clearly nearer.
        if (c.teammateNearer) {
            scene.teammate(9, c.ballX + 0.5, 0.5);
        }
        BehaviorFactory factory;
        BasicBehavior &basic = factory.getBasicBehavior();
        basic.behave(scene.models());
        EXPECT_EQ(c.state, basic.getState()) << c.label;
        const auto request = basic.getMovementRequest();
        ASSERT_TRUE(request) << c.label;
        // Every state must issue some request, and only KICK issues a KickRequest. The others
        // issue other kinds.
        EXPECT_EQ(c.state == BasicBehavior::KICK, std::dynamic_pointer_cast<control::KickRequest>(request) != nullptr)
            << c.label;
    }
}

TEST(BasicBehavior, KeepsConductingThroughSmallDriftsAndStopsWhenOffTheBall) {
    // One factory serves every call below, so each behave starts from the state the previous call
    // left. The expectations therefore depend on the order of the calls, even though each call
    // builds a fresh scene.
    BehaviorFactory factory;
    BasicBehavior &basic = factory.getBasicBehavior();
    const auto at = [&](double x, double y, double psiDegrees) {
        BehaviorScene scene;
        scene.self(x, y, degrees(psiDegrees)).ball(5, 0);
        basic.behave(scene.models());
        return basic.getState();
    };
    // Enters CONDUCT from the pose behind the ball, so the drifted poses that follow are judged as
    // a conduct already under way.
    EXPECT_EQ(BasicBehavior::CONDUCT, at(4.6, 0, 0));
    EXPECT_EQ(BasicBehavior::CONDUCT, at(4.1, 0.1, 15)) << "0.5 m back and 15 degrees off: on";
    EXPECT_EQ(BasicBehavior::CONDUCT, at(3.6, 0, 0)) << "1 m back: within the 1.2 m conducting keeps";
    EXPECT_EQ(BasicBehavior::GO_BEHIND, at(3.3, 0, 0)) << "1.3 m back: off the ball";
}

} // namespace
} // namespace behavior
} // namespace decision_making
