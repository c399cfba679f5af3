/*
 * Checks three things about BasicDefensePositioning. Its place matches the place
 * DelaunayPositioning computes for the same play mode, ball and shirt number, with a heading of
 * zero. Its urgency value ranks the known opponents, and a rank outside the list returns an
 * opponent that is not relevant. Its marking spot is the ball itself for the opponent closest to
 * the ball, and otherwise the point halfway between that opponent and the ball. Both positionings
 * read the formation folder that ships with the sources.
 */
#include "decision_making/positioning/BasicDefensePositioning.h"

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "decision_making/behavior/set_play/SetPlayScene.h"
#include "decision_making/positioning/DelaunayPositioning.h"
#include "representations/PlayMode.h"

namespace decision_making {
namespace positioning {
namespace {

using behavior::testing::SetPlayScene;
using representations::RelativePlayMode;
using tesmera_lib::math::Vector2;

// TESMERA_SOURCE_DIR comes from the build. The trailing slash is kept because the positionings
// receive this string as a folder.
const char *const SHIPPED_FORMATIONS = TESMERA_SOURCE_DIR "/configuration/core/formation/";

TEST(BasicDefensePositioning, ThePlaceIsTheFormationPlaceOfThePlayMode) {
    BasicDefensePositioning defense(SHIPPED_FORMATIONS);
    DelaunayPositioning formation(SHIPPED_FORMATIONS);
    for (int mode : {RelativePlayMode::OPPONENT_KICK_IN, RelativePlayMode::OPPONENT_GOAL_KICK,
                     RelativePlayMode::OWN_CORNER_KICK, RelativePlayMode::PLAY_ON}) {
        // The last ball, at x = 20, lies beyond x = 15, the field's half length used by the
        // shipped-formation test. The two positionings must still agree there.
        for (const auto &[x, y] : {std::pair{0.0, 0.0}, {-12.0, 7.5}, {13.0, -9.9}, {20.0, 3.0}}) {
            for (int number : {2, 6, 11}) {
                SetPlayScene scene(number, mode);
                scene.ball(x, y);
                const auto expected = formation.getAgentPosition(scene.models());
                const auto place = defense.getAgentPosition(scene.models());
                EXPECT_EQ(place.translationX, expected.translationX) << "mode " << mode << ", ball " << x << ", " << y;
                EXPECT_EQ(place.translationY, expected.translationY) << "mode " << mode << ", ball " << x << ", " << y;
                EXPECT_EQ(place.psi, 0.0);
            }
        }
    }
}

TEST(BasicDefensePositioning, OpponentsAreTakenInOrderOfUrgency) {
    // The diagonal of the 30 x 20 field is about 36.06.
    const double diagonal = std::hypot(30.0, 20.0);
    // The value is the distance between the first two points over 30, plus the distance from the
    // first point to the third over the diagonal. Here that is 5/30 + 15/36.06 = 0.167 + 0.416 =
    // 0.583. Going by the cases below, rank 0 goes to the lowest value.
    EXPECT_DOUBLE_EQ(BasicDefensePositioning::urgency({0, 0}, {3, 4}, {-15, 0}), 5.0 / 30.0 + 15.0 / diagonal);

    BasicDefensePositioning defense(SHIPPED_FORMATIONS);
    SetPlayScene scene(4, RelativePlayMode::OPPONENT_FREE_KICK);
    // Opponent 3 is next to the ball, 7 next to our goal; 5 and 9 mirror
    // each other about the x axis, so they are equally urgent.
    scene.ball(0, 0).self(-10, 0).opponent(3, 1, 0).opponent(5, -8, 4).opponent(9, -8, -4).opponent(7, -14, 0);
    struct Case {
        int rank;
        int id;
    };
    // Urgencies: 3: 1/30 + 16/36.06 = 0.477; 7: 14/30 + 1/36.06 = 0.494;
    // 5 and 9: 8.94/30 + 8.06/36.06 = 0.522.
    for (const Case &c : {Case{0, 3}, Case{1, 7}, Case{2, 5}, Case{3, 9}}) {
        const auto &opponent = defense.chooseOpponent(scene.models(), c.rank);
        EXPECT_TRUE(opponent.isRelevant());
        EXPECT_EQ(opponent.getId(), c.id) << "rank " << c.rank;
    }
    // Rank 4 is one past the four opponents, and -1 is below the list. Both give an opponent that
    // is not relevant instead of failing.
    for (int rank : {4, -1}) {
        EXPECT_FALSE(defense.chooseOpponent(scene.models(), rank).isRelevant()) << "rank " << rank;
    }

    // The second scene places no opponents, so even rank 0 has nobody to return.
    SetPlayScene empty(4, RelativePlayMode::OPPONENT_FREE_KICK);
    EXPECT_FALSE(defense.chooseOpponent(empty.models(), 0).isRelevant()) << "no opponent known";
}

TEST(BasicDefensePositioning, TheOpponentAtTheBallIsMarkedAtTheBallOthersHalfwayToIt) {
    BasicDefensePositioning defense(SHIPPED_FORMATIONS);
    SetPlayScene scene(4, RelativePlayMode::OPPONENT_KICK_IN);
    scene.ball(-2, 9.9).self(-10, 0).opponent(6, -2.5, 9.5).opponent(10, -6, 3);
    const auto &world = scene.world();
    // Opponent 6 is 0.64 from the ball, while opponent 10 is about 8.0 away.
    ASSERT_EQ(world.getOpponentClosestFromBall().getId(), 6);
    EXPECT_EQ(defense.chosenOpponentMarkingPosition(scene.models(), world.getOpponent(1)), Vector2<double>(-2, 9.9));
    const auto copy = world.getOpponent(1);
    // A copy taken out of the world model is still recognised as the opponent at the ball.
    EXPECT_EQ(defense.chosenOpponentMarkingPosition(scene.models(), copy), Vector2<double>(-2, 9.9)) << "a copy too";
    const Vector2<double> halfway = defense.chosenOpponentMarkingPosition(scene.models(), world.getOpponent(2));
    // Opponent 10 at (-6, 3) and the ball at (-2, 9.9) give the midpoint ((-6 - 2) / 2, (3 + 9.9)
    // / 2) = (-4, 6.45).
    EXPECT_DOUBLE_EQ(halfway.x, -4.0);
    EXPECT_DOUBLE_EQ(halfway.y, 6.45);
}

} // namespace
} // namespace positioning
} // namespace decision_making
