/*
 * Goal-post object: the base parses name and position, then the post type is identified from the
 * trimmed name, copied into a std::string for identifyType.
 */
#include "perception/VisibleGoalPost.h"

#include "perception/NumberConversion.h"

namespace perception {

VisibleGoalPost::VisibleGoalPost(const utils::parser::ParserTreeNode &node)
    : VisibleObject(node),
      goalPostType(representations::GoalPostType::identifyType(std::string(NumberConversion::trim(getName())))) {}

VisibleGoalPost::~VisibleGoalPost() = default;

representations::GoalPostType::GOAL_POST_TYPE VisibleGoalPost::getGoalPostType() const {
    return goalPostType;
}

} // namespace perception
