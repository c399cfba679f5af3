/*
 * Checks how BehaviorFactory wires its behaviours. Each behaviour it hands out names that factory
 * and starts with no request, and factories share no behaviour objects. A delegating behaviour
 * adopts its sibling's request of the current cycle, even an empty one. Settings made on a sibling
 * survive later cycles, and a behaviour built without a factory asks for nothing.
 */
#include "decision_making/behavior/BehaviorFactory.h"

#include <cmath>
#include <type_traits>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "decision_making/behavior/LookBehavior.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using tesmera_lib::math::Pose2D;

// Checked at compile time. A copied factory would hold behaviours whose back pointers still name
// the source, so both copy construction and copy assignment must stay unavailable.
static_assert(!std::is_copy_constructible<BehaviorFactory>::value, "behaviours point back at their factory");
static_assert(!std::is_copy_assignable<BehaviorFactory>::value, "behaviours point back at their factory");

TEST(BehaviorFactory, EachBehaviourPointsBackAtItsOwnFactoryAndStartsWithoutARequest) {
    BehaviorFactory factory;
    BehaviorFactory other;
    // Every getter is called on the same factory, so the loop below checks the back pointer of
    // each behaviour the factory exposes here.
    const Behavior *behaviours[] = {&factory.getGoalieBehavior(),
                                    &factory.getNavigatePosition(),
                                    &factory.getPotentialFieldNavigationBehavior(),
                                    &factory.getConductBall(),
                                    &factory.getFollowLine(),
                                    &factory.getFocusBall(),
                                    &factory.getCircleBall(),
                                    &factory.getKickBehavior(),
                                    &factory.getDeadBallBehavior(),
                                    &factory.getNavigateToBall(),
                                    &factory.getBeamBehavior(),
                                    &factory.getDataExtractionBehavior(),
                                    &factory.getSetPlay(),
                                    &factory.getBeforeKickOffSetPlay(),
                                    &factory.getGameOverSetPlay(),
                                    &factory.getOpponentCornerKickSetPlay(),
                                    &factory.getOpponentFreeKickSetPlay(),
                                    &factory.getOpponentGoalKickSetPlay(),
                                    &factory.getOpponentGoalSetPlay(),
                                    &factory.getOpponentKickInSetPlay(),
                                    &factory.getOpponentKickOffSetPlay(),
                                    &factory.getOpponentOffsideSetPlay(),
                                    &factory.getOwnCornerKickSetPlay(),
                                    &factory.getOwnFreeKickSetPlay(),
                                    &factory.getOwnGoalKickSetPlay(),
                                    &factory.getOwnGoalSetPlay(),
                                    &factory.getOwnKickInSetPlay(),
                                    &factory.getOwnKickOffSetPlay(),
                                    &factory.getOwnOffsideSetPlay()};
    for (const Behavior *behaviour : behaviours) {
        EXPECT_EQ(behaviour->getFactory(), &factory);
        EXPECT_FALSE(behaviour->getMovementRequest());
    }
    // Distinct addresses show that each factory owns its own instances rather than process-wide
    // ones.
    EXPECT_NE(&other.getNavigatePosition(), &factory.getNavigatePosition()) << "no behaviour state is shared";
    // 0.2 m is the radius that the pose behind the ball in the CircleBall tests is measured with.
    EXPECT_DOUBLE_EQ(factory.getCircleBall().getRadius(), 0.2);
    // A default-constructed Behavior has a null factory, which is what leaves the delegating
    // behaviours in the last test with no sibling to ask.
    EXPECT_EQ(Behavior().getFactory(), nullptr);
    EXPECT_FALSE(LookBehavior().getLookRequest());
    EXPECT_FALSE(factory.getSetPlay().getBeamRequest());
    EXPECT_FALSE(factory.getBeamBehavior().getBeamRequest());
}

TEST(BehaviorFactory, DelegationAdoptsTheSiblingsRequestEvenAnEmptyOne) {
    BehaviorScene scene;
    scene.ball(5, 0).self(4, 0.3, 0);
    BehaviorFactory factory;
    ConductBall &conduct = factory.getConductBall();
    conduct.behave(scene.models());
    ASSERT_TRUE(conduct.getMovementRequest());
    // Pointer equality: ConductBall hands on FollowLine's request object itself, not a copy.
    EXPECT_EQ(conduct.getMovementRequest(), factory.getFollowLine().getMovementRequest()) << "the same request";

    // A NaN y gives FollowLine no usable pose, so it issues no request this cycle.
    scene.self(4, NAN, 0); // the line follower asks for nothing
    conduct.behave(scene.models());
    EXPECT_FALSE(factory.getFollowLine().getMovementRequest());
    // The empty result must replace the request held since the first cycle, or a stale walk would
    // be replayed.
    EXPECT_FALSE(conduct.getMovementRequest()) << "not the previous cycle's request";
}

TEST(BehaviorFactory, ASettingOnASiblingPersistsIntoTheNextCycle) {
    BehaviorScene scene;
    scene.ball(2, 1);
    BehaviorFactory factory;
    factory.getNavigateToBall().behave(scene.models());
    // NavigateToBall writes its target into the factory's NavigatePosition. The ball at (2, 1)
    // seen from the origin gives heading atan2(1, 2) ≈ 0.464 rad.
    const Pose2D target = factory.getNavigatePosition().getTarget();
    EXPECT_DOUBLE_EQ(target.translationX, 2.0);
    EXPECT_DOUBLE_EQ(target.translationY, 1.0);
    EXPECT_NEAR(target.psi, std::atan2(1.0, 2.0), 1e-12);

    factory.getCircleBall().setDribbleDirection(1.0);
    // Calling NavigatePosition directly leaves the target untouched; only NavigateToBall sets it.
    factory.getNavigatePosition().behave(scene.models()); // a later cycle, target untouched
    EXPECT_DOUBLE_EQ(factory.getNavigatePosition().getTarget().translationX, 2.0);
    EXPECT_DOUBLE_EQ(factory.getCircleBall().getDribbleDirection(), 1.0);
}

TEST(BehaviorFactory, WithoutAFactoryADelegatingBehaviourAsksForNothing) {
    BehaviorScene scene;
    scene.ball(2, 1);
    // Built standalone, not through a factory, so neither behaviour has a sibling to delegate to.
    NavigateToBall navigateToBall;
    ConductBall conduct;
    navigateToBall.behave(scene.models());
    conduct.behave(scene.models());
    EXPECT_FALSE(navigateToBall.getMovementRequest());
    EXPECT_FALSE(conduct.getMovementRequest());
}

} // namespace
} // namespace behavior
} // namespace decision_making
