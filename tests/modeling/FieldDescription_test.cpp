/*
 * Checks FieldDescription's known landmark positions. A fresh description holds them as seen from
 * the left side, and update(PlaySide) switches the side. On the right side every flag and goal
 * post is turned half a turn about the vertical axis, so x and y are negated and the height is
 * kept.
 */
#include "modeling/FieldDescription.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "representations/GameState.h"
#include "representations/PlayMode.h"

using modeling::FieldDescription;
using representations::FlagType;
using representations::GameState;
using representations::GoalPostType;
using representations::PlayMode;
using representations::PlaySide;
using representations::RelativePlayMode;
using tesmera_lib::math::Vector3;

namespace {

// EXPECT_DOUBLE_EQ rather than a tolerance: the positions must match the listed values up to
// rounding.
void expectAt(const Vector3<double> &actual, const Vector3<double> &expected, const char *name) {
    EXPECT_DOUBLE_EQ(actual.x, expected.x) << name;
    EXPECT_DOUBLE_EQ(actual.y, expected.y) << name;
    EXPECT_DOUBLE_EQ(actual.z, expected.z) << name;
}

} // namespace

TEST(FieldDescriptionTest, LandmarksFromEachSide) {
    struct Case {
        const char *name;
        int type;
        bool isFlag;
        Vector3<double> left;
        Vector3<double> right;
    };
    const std::vector<Case> cases = {
        {"F1L", FlagType::F1L, true, {-15, 10, 0}, {15, -10, 0}},
        {"F2L", FlagType::F2L, true, {-15, -10, 0}, {15, 10, 0}},
        {"F1R", FlagType::F1R, true, {15, 10, 0}, {-15, -10, 0}},
        {"F2R", FlagType::F2R, true, {15, -10, 0}, {-15, 10, 0}},
        {"G1L", GoalPostType::G1L, false, {-15, 1.05, 0.8}, {15, -1.05, 0.8}},
        {"G2L", GoalPostType::G2L, false, {-15, -1.05, 0.8}, {15, 1.05, 0.8}},
        {"G1R", GoalPostType::G1R, false, {15, 1.05, 0.8}, {-15, -1.05, 0.8}},
        {"G2R", GoalPostType::G2R, false, {15, -1.05, 0.8}, {-15, 1.05, 0.8}},
    };
    FieldDescription field;
    // Cases hold the landmark type as a plain int so that flags and goal posts share one table;
    // isFlag picks the getter and the enum to cast back to.
    auto known = [&field](const Case &c) {
        return c.isFlag ? field.getFlagKnownPosition(static_cast<FlagType::FLAG_TYPE>(c.type))
                        : field.getGoalPostKnownPosition(static_cast<GoalPostType::GOAL_POST_TYPE>(c.type));
    };
    for (const Case &c : cases) {
        expectAt(known(c), c.left, c.name);
    }
    // On the right side, F1L at (-15, 10, 0) becomes (15, -10, 0), and the goal posts keep their
    // 0.8 height.
    field.update(PlaySide::RIGHT);
    for (const Case &c : cases) {
        expectAt(known(c), c.right, c.name);
    }
    // Switching back to the left must give the left-side values again.
    field.update(PlaySide::LEFT);
    for (const Case &c : cases) {
        expectAt(known(c), c.left, c.name);
    }
}

TEST(FieldDescriptionTest, OurGoalIsAlwaysBehindUs) {
    for (PlaySide::PLAY_SIDE side : {PlaySide::LEFT, PlaySide::RIGHT}) {
        FieldDescription field;
        field.update(side);
        const bool left = side == PlaySide::LEFT;
        Vector3<double> a = field.getGoalPostKnownPosition(left ? GoalPostType::G1L : GoalPostType::G1R);
        Vector3<double> b = field.getGoalPostKnownPosition(left ? GoalPostType::G2L : GoalPostType::G2R);
        // On either side the midpoint of our two posts lies at (-15, 0, 0.8): on the right, G1R
        // and G2R at (15, ±1.05, 0.8) are mirrored to (-15, ∓1.05, 0.8).
        expectAt((a + b) * 0.5, {-15, 0, 0.8}, left ? "left" : "right");
    }
}

TEST(FieldDescriptionTest, UnknownSideCountsAsLeftForLandmarksAndPlayModes) {
    // Before the server names the side, the landmarks and the play modes must
    // agree on which half is ours.
    FieldDescription field;
    field.update(PlaySide::RIGHT);
    // UNKNOWN after RIGHT is expected to return to the left side rather than keep the last known
    // side.
    field.update(PlaySide::UNKNOWN);
    EXPECT_EQ(field.getPlaySide(), PlaySide::LEFT);
    expectAt(field.getFlagKnownPosition(FlagType::F1L), {-15, 10, 0}, "F1L");
    EXPECT_EQ(GameState::toRelativePlayMode(PlayMode::KICK_OFF_LEFT, PlaySide::UNKNOWN),
              RelativePlayMode::OWN_KICK_OFF);
}

TEST(FieldDescriptionTest, NoKnownPositionForNoLandmark) {
    FieldDescription field;
    // NONE and the out-of-range value -1 are both expected to throw std::out_of_range.
    EXPECT_THROW(field.getFlagKnownPosition(FlagType::NONE), std::out_of_range);
    EXPECT_THROW(field.getGoalPostKnownPosition(GoalPostType::NONE), std::out_of_range);
    EXPECT_THROW(field.getFlagKnownPosition(static_cast<FlagType::FLAG_TYPE>(-1)), std::out_of_range);
}
