// Corner flag and goal post names as the server writes them in vision.
#include <gtest/gtest.h>

#include "representations/FlagType.h"
#include "representations/GoalPostType.h"

namespace representations {
namespace {

// The loop bound uses NONE as the count of real flags, so names[i] must list them in enum order;
// each name must map to its type and back.
TEST(FlagTypeTest, NamesMapBothWaysExactly) {
    const char *names[] = {"F1L", "F2L", "F1R", "F2R"};
    for (int i = 0; i < FlagType::NONE; ++i) {
        const FlagType::FLAG_TYPE type = static_cast<FlagType::FLAG_TYPE>(i);
        EXPECT_EQ(FlagType::identifyType(names[i]), type);
        EXPECT_EQ(FlagType::getFlagName(type), names[i]);
    }
    // Matching is exact: a lowercase name, a trailing blank, a goal post name or an empty string
    // all give NONE.
    for (const char *other : {"f2r", "F2R ", "F3L", "G1L", ""}) {
        EXPECT_EQ(FlagType::identifyType(other), FlagType::NONE) << other;
    }
    // Both NONE and an out-of-range value such as -1 name no flag.
    EXPECT_EQ(FlagType::getFlagName(FlagType::NONE), "");
    EXPECT_EQ(FlagType::getFlagName(static_cast<FlagType::FLAG_TYPE>(-1)), "");
}

TEST(GoalPostTypeTest, NamesMapExactly) {
    const char *names[] = {"G1L", "G2L", "G1R", "G2R"};
    for (int i = 0; i < GoalPostType::NONE; ++i) {
        EXPECT_EQ(GoalPostType::identifyType(names[i]), static_cast<GoalPostType::GOAL_POST_TYPE>(i));
    }
    for (const char *other : {"g1r", "G3R", "F1L", ""}) {
        EXPECT_EQ(GoalPostType::identifyType(other), GoalPostType::NONE) << other;
    }
}

} // namespace
} // namespace representations
