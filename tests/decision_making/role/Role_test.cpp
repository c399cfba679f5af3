#include "decision_making/role/Role.h"

#include <cmath>

#include <gtest/gtest.h>

#include "../behavior/BehaviorScene.h"
#include "control/LookRequest.h"
#include "control/WalkRequest.h"

namespace decision_making::role {
namespace {

using behavior::testing::BehaviorScene;
using behavior::testing::walkOf;
using tesmera_lib::math::Pose2D;

// Walks straight ahead and says and beams what the test sets.
class WalkingRole : public Role {
public:
    std::shared_ptr<std::string> message;

protected:
    void behaveMovement(modeling::Modeling &) override {
        movementRequest = std::make_shared<control::WalkRequest>(Pose2D(0.0, 0.5, 0.0));
        beamRequest = std::make_shared<Pose2D>(0.0, -3.0, 0.0);
    }
    void behaveSay(modeling::Modeling &) override { sayMessage = message; }
};

TEST(Role, LooksForTheBallAndTurnsOnTheSpotOnlyWhileItIsLost) {
    BehaviorScene scene;
    scene.self(0, 0, 0);
    WalkingRole role;
    for (bool tracked : {true, false}) {
        scene.ball(3.0, 0.0, tracked);
        role.execute(scene.models());
        ASSERT_TRUE(role.getLookRequest()) << "the head always has somewhere to look";
        const auto walk = walkOf(role.getMovementRequest());
        ASSERT_TRUE(walk);
        if (tracked) {
            EXPECT_EQ(0.5, walk->getVelocity().translationX) << "the role's own walk";
        } else {
            EXPECT_EQ(0.0, walk->getVelocity().translationX);
            EXPECT_EQ(0.0, walk->getVelocity().translationY);
            EXPECT_DOUBLE_EQ(Role::LOST_BALL_TURN_RATE, walk->getVelocity().psi);
        }
        // Beaming is not looking's business.
        ASSERT_TRUE(role.getBeamRequest());
    }
}

// Far from a ball it sees, active vision may look off it for landmarks;
// near it, or a second after it was last seen, FocusBall points at it or
// sweeps (starting at +60°).
TEST(Role, ActiveVisionLooksOnlyWhileTheBallIsFarAndFresh) {
    const double focusPan = behavior::testing::degrees(30);
    const struct {
        double distance, age;
        bool activeVision;
    } cases[] = {{5.0, 0.0, true}, {1.0, 0.0, false}, {5.0, 2.0, false}};
    double now = 10.0;
    for (const auto &c : cases) {
        BehaviorScene scene;
        WalkingRole role;
        now += 1.0;
        scene.self(0, 0, 0).ball(c.distance * std::cos(focusPan), c.distance * std::sin(focusPan));
        scene.ballSeenAt(now - c.age).time(now);
        role.execute(scene.models());
        ASSERT_TRUE(role.getLookRequest());
        const double pan = role.getLookRequest()->getPan();
        if (c.activeVision) {
            // The ball outweighs the table: the gaze lands on a grid pan
            // next to it, which neither FocusBall mode would choose.
            EXPECT_NEAR(focusPan, pan, 1.5 * behavior::active_vision::ActiveVisionFileParser::DPAN);
            EXPECT_NE(focusPan, pan);
        } else if (c.distance < behavior::FocusBall::MAX_FOCUS_DISTANCE) {
            EXPECT_NEAR(focusPan, pan, 1e-9) << "FocusBall points at it";
        } else {
            EXPECT_NEAR(behavior::FocusBall::PAN_AMPLITUDE, pan, 1e-9) << "FocusBall sweeps";
        }
    }
}

TEST(Role, EveryCycleStartsWithEmptyOutputs) {
    BehaviorScene scene;
    WalkingRole role;
    role.message = std::make_shared<std::string>("hi");
    role.execute(scene.models());
    ASSERT_TRUE(role.getSayMessage());
    role.message.reset();
    role.execute(scene.models());
    EXPECT_FALSE(role.getSayMessage()) << "last cycle's message is not said again";
}

} // namespace
} // namespace decision_making::role
