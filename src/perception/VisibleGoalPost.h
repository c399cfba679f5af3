#ifndef PERCEPTION_VISIBLEGOALPOST_H
#define PERCEPTION_VISIBLEGOALPOST_H

#include "perception/VisibleObject.h"
#include "representations/GoalPostType.h"

namespace perception {

// A goal post in view.
class VisibleGoalPost : public VisibleObject {
public:
    // The goal post type follows from the node's trimmed name.
    explicit VisibleGoalPost(const utils::parser::ParserTreeNode &node);
    virtual ~VisibleGoalPost();

    representations::GoalPostType::GOAL_POST_TYPE getGoalPostType() const;

private:
    representations::GoalPostType::GOAL_POST_TYPE goalPostType;
};

} // namespace perception

#endif
