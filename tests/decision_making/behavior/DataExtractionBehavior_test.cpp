#include "decision_making/behavior/DataExtractionBehavior.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "control/KeyframeRequest.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/kick_behavior/KeyframeKicks.h"

namespace decision_making {
namespace behavior {
namespace {

using kick_behavior::KickPlacement;
using testing::BehaviorScene;
using testing::degrees;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// Ball at the origin, target 5 m ahead: the robot stands on the line from
// the ball through the far kick's pose (of the scene's player 7, type 2),
// `beyond` metres past that pose.
Pose2D onKickSide(double beyond, double headingError) {
    const double heading = KickPlacement::FAR_KICK_DEVIATION;
    const Vector2<double> &foot = KickPlacement::OTHER_TYPES_FAR_KICK_BEHIND_BALL;
    const Vector2<double> pose(foot.x * std::cos(heading) - foot.y * std::sin(heading),
                               foot.x * std::sin(heading) + foot.y * std::cos(heading));
    const double scale = 1.0 + beyond / pose.abs();
    return Pose2D(heading + headingError, pose.x * scale, pose.y * scale);
}

class DataExtractionBehaviorTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.ball(0, 0);
        stand(onKickSide(0, 0));
        collector.setTarget(Vector2<double>(5, 0));
    }

    void stand(const Pose2D &pose) { scene.self(pose.translationX, pose.translationY, pose.psi); }

    void run(int cycles) {
        for (int k = 0; k < cycles; ++k) {
            collector.behave(scene.models());
        }
    }

    BehaviorScene scene;
    BehaviorFactory factory;
    DataExtractionBehavior &collector = factory.getDataExtractionBehavior();
};

TEST_F(DataExtractionBehaviorTest, KicksFromLooserPositionsThanTheKickBehaviour) {
    // 0.8 m past the kick pose with the heading 5 degrees off: the kick
    // behaviour walks on, the collector kicks.
    stand(onKickSide(0.8, degrees(5)));
    run(1);
    EXPECT_EQ(KickBehavior::KICK, collector.getState());
    EXPECT_TRUE(std::dynamic_pointer_cast<control::KeyframeRequest>(collector.getMovementRequest()));
    // Its circle keeps the feet off the ball as the kick behaviour's does.
    EXPECT_NEAR(factory.getCircleBall().getRadius(),
                std::max(KickBehavior::MIN_CIRCLE_RADIUS, DataExtractionBehavior::CIRCLE_BALL_RATIO *
                                                              KickPlacement::OTHER_TYPES_FAR_KICK_BEHIND_BALL.abs()),
                1e-12);
    KickBehavior &kick = factory.getKickBehavior();
    kick.setTarget(Vector2<double>(5, 0));
    kick.behave(scene.models());
    EXPECT_EQ(KickBehavior::APPROACH, kick.getState());
}

TEST_F(DataExtractionBehaviorTest, CyclesThroughKickSettleReturnAndWait) {
    run(10);
    EXPECT_EQ(DataExtractionBehavior::KICKING, collector.getDataState());
    EXPECT_NEAR(10 * DataExtractionBehavior::CYCLE_TIME, collector.getKickTime(), 1e-9);

    // The ball leaves: the robot settles for SETTLE_CYCLES cycles, then returns.
    scene.ball(3, 0);
    run(1);
    EXPECT_EQ(DataExtractionBehavior::SETTLING, collector.getDataState());
    run(DataExtractionBehavior::SETTLE_CYCLES - 1);
    EXPECT_EQ(DataExtractionBehavior::SETTLING, collector.getDataState());
    run(1);
    EXPECT_EQ(DataExtractionBehavior::RETURNING, collector.getDataState());

    // Back at the ball it waits until it has been ready to kick for more than
    // KICK_READY_CYCLES cycles, and the kick timer starts again.
    scene.ball(0, 0);
    run(1);
    EXPECT_EQ(DataExtractionBehavior::WAITING, collector.getDataState());
    run(DataExtractionBehavior::KICK_READY_CYCLES);
    EXPECT_EQ(DataExtractionBehavior::WAITING, collector.getDataState());
    run(1);
    EXPECT_EQ(DataExtractionBehavior::KICKING, collector.getDataState());
    EXPECT_EQ(0.0, collector.getKickTime());
}

TEST_F(DataExtractionBehaviorTest, GivesUpWaitingWhenTheBallIsLostOrTheWaitTooLong) {
    auto waitWith = [&](double ballX) {
        scene.ball(3, 0);
        run(1 + DataExtractionBehavior::SETTLE_CYCLES);
        scene.ball(ballX, 0);
        run(1);
        ASSERT_EQ(DataExtractionBehavior::WAITING, collector.getDataState());
    };
    // Near the ball but never ready to kick (in front of it, facing away).
    stand(Pose2D(degrees(180), 0.5, 0.0));
    waitWith(0.0);
    const int maxWaitCycles = 425; // 8.5 s
    run(maxWaitCycles - 1);
    EXPECT_EQ(DataExtractionBehavior::WAITING, collector.getDataState());
    run(2);
    EXPECT_EQ(DataExtractionBehavior::RETURNING, collector.getDataState());

    // The ball rolls off beyond 1.8 m while the robot waits.
    waitWith(0.0);
    scene.ball(-1.5, 0);
    run(1);
    EXPECT_EQ(DataExtractionBehavior::RETURNING, collector.getDataState());
}

} // namespace
} // namespace behavior
} // namespace decision_making
