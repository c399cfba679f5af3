/*
 * Maps a vision name to its goal post by a linear scan of a table kept in enum order.
 */
#include "representations/GoalPostType.h"

namespace representations {

namespace {
const char *const GOAL_POST_NAMES[GoalPostType::NONE] = {"G1L", "G2L", "G1R", "G2R"};
}

GoalPostType::GOAL_POST_TYPE GoalPostType::identifyType(const std::string &name) {
    for (int i = 0; i < NONE; ++i) {
        if (name == GOAL_POST_NAMES[i]) {
            return static_cast<GOAL_POST_TYPE>(i);
        }
    }
    return NONE;
}

} // namespace representations
