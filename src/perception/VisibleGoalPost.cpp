/*
 * Adds a goal-post code, looked up from the node's trimmed text after the base has decoded the
 * position.
 */
#include "perception/VisibleGoalPost.h"

namespace perception {

VisibleGoalPost::VisibleGoalPost() : VisibleObject(), goalPostType(representations::GoalPostType::G1L) {}

VisibleGoalPost::VisibleGoalPost(utils::parser::ParserTreeNode& node)
    : VisibleObject(node),
      goalPostType(representations::GoalPostType::identifyType(trimmed(node.text))) {}

VisibleGoalPost::~VisibleGoalPost() = default;

// Returns a reference to the member, so a caller can change the stored code.
representations::GoalPostType::GOAL_POST_TYPE& VisibleGoalPost::getGoalPostType() {
    return goalPostType;
}

} // namespace perception
