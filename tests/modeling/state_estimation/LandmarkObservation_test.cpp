/*
 * Checks how a landmark observation is built from a position seen in the root frame and a landmark
 * type. Distance and bearing come from the horizontal part of the seen position, and the known
 * field position comes from the field description. Each flag and goal post is also placed on the
 * upper or lower side and the left or right half of the field, and two landmarks count as on the
 * same border when either placement agrees.
 */
#include "modeling/state_estimation/LandmarkObservation.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "modeling/FieldDescription.h"

using modeling::FieldDescription;
using modeling::state_estimation::LandmarkObservation;
using representations::FlagType;
using representations::GoalPostType;
using tesmera_lib::math::Vector3;

namespace {

// Helpers build an observation of the given type at (1, 0, 0) on a default field, for tests that
// only look at the type.
LandmarkObservation flag(FlagType::FLAG_TYPE type) {
    return LandmarkObservation::ofFlag(Vector3<double>(1, 0, 0), type, FieldDescription());
}

LandmarkObservation post(GoalPostType::GOAL_POST_TYPE type) {
    return LandmarkObservation::ofGoalPost(Vector3<double>(1, 0, 0), type, FieldDescription());
}

} // namespace

TEST(LandmarkObservationTest, DistanceAndBearingFromTheSeenPosition) {
    FieldDescription field;
    // (3, -4, 0.5) gives distance 5 and bearing atan2(-4, 3); the 0.5 height is dropped.
    LandmarkObservation seen = LandmarkObservation::ofGoalPost(Vector3<double>(3, -4, 0.5), GoalPostType::G2R, field);
    EXPECT_DOUBLE_EQ(seen.distance, 5.0); // the height does not count
    EXPECT_DOUBLE_EQ(seen.bearing, std::atan2(-4.0, 3.0));
    EXPECT_DOUBLE_EQ(seen.knownPosition.x, 15);
    EXPECT_DOUBLE_EQ(seen.knownPosition.y, -1.05);
    EXPECT_FALSE(seen.isFlag());
    EXPECT_EQ(seen.flagType, FlagType::NONE);
}

// Flags numbered 1 are upper and those numbered 2 lower; L means left. Goal posts are never upper,
// whatever their number.
TEST(LandmarkObservationTest, Borders) {
    struct Case {
        const char *name;
        LandmarkObservation observation;
        bool upper;
        bool left;
    };
    const std::vector<Case> cases = {
        {"F1L", flag(FlagType::F1L), true, true},       {"F2L", flag(FlagType::F2L), false, true},
        {"F1R", flag(FlagType::F1R), true, false},      {"F2R", flag(FlagType::F2R), false, false},
        {"G1L", post(GoalPostType::G1L), false, true},  {"G2L", post(GoalPostType::G2L), false, true},
        {"G1R", post(GoalPostType::G1R), false, false}, {"G2R", post(GoalPostType::G2R), false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.observation.onUpperBorder(), c.upper) << c.name;
        EXPECT_EQ(c.observation.onLeftBorder(), c.left) << c.name;
    }
}

// Two landmarks share a border when their upper flags or their left flags agree. F1L and F2R
// differ in both; G1L and G2R are both not upper.
TEST(LandmarkObservationTest, LandmarksOnSameBorder) {
    struct Case {
        LandmarkObservation a;
        LandmarkObservation b;
        bool same;
    };
    const std::vector<Case> cases = {
        {flag(FlagType::F1L), flag(FlagType::F2R), false}, // opposite corners
        {flag(FlagType::F1L), flag(FlagType::F1R), true},  // both upper
        {flag(FlagType::F2L), post(GoalPostType::G2L), true},
        {post(GoalPostType::G1L), post(GoalPostType::G2R), true}, // posts are never upper
        {flag(FlagType::F1R), post(GoalPostType::G1L), false},
    };
    // Each pair is checked both ways round, so the relation must be symmetric.
    for (const Case &c : cases) {
        EXPECT_EQ(LandmarkObservation::landmarksOnSameBorder(c.a, c.b), c.same);
        EXPECT_EQ(LandmarkObservation::landmarksOnSameBorder(c.b, c.a), c.same);
    }
}
