#include "decision_making/behavior/NavigateToStaticPosition.h"

#include <utility>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::walkOf;

const char *const SHIPPED_FORMATIONS = TESMERA_SOURCE_DIR "/configuration/core/formation/";

TEST(NavigateToStaticPosition, WalksToItsPlaceInTheFormationThePlayerOnTheBallABitBehind) {
    positioning::DelaunayPositioning formations(SHIPPED_FORMATIONS);
    for (int number : {2, 7, 10, 11}) {
        for (const auto &[ballX, ballY] : {std::pair{0.0, 0.0}, {-9.0, 6.0}, {12.0, -8.0}}) {
            BehaviorScene scene(number);
            scene.self(-14, 0, 0).ball(ballX, ballY);
            const auto place = formations.getTeamPosition(scene.models())[static_cast<std::size_t>(number - 1)];
            const double setback = number == 10 ? NavigateToStaticPosition::ON_BALL_SETBACK : 0.0;

            BehaviorFactory factory;
            NavigateToStaticPosition &navigate = factory.getNavigateToStaticPosition();
            navigate.behave(scene.models());
            const auto &target = factory.getNavigatePosition().getTarget();
            EXPECT_NEAR(target.translationX, place.x - setback, 1e-9) << number;
            EXPECT_NEAR(target.translationY, place.y, 1e-9) << number;
            EXPECT_EQ(target.psi, 0.0);
            EXPECT_TRUE(walkOf(navigate.getMovementRequest())) << "the navigation's request, adopted";
        }
    }
}

TEST(NavigateToStaticPosition, WithoutAFactoryItAsksForNothing) {
    BehaviorScene scene;
    NavigateToStaticPosition alone(nullptr, SHIPPED_FORMATIONS);
    alone.behave(scene.models());
    EXPECT_FALSE(alone.getMovementRequest());
}

} // namespace
} // namespace behavior
} // namespace decision_making
