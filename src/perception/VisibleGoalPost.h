#ifndef PERCEPTION_VISIBLEGOALPOST_H
#define PERCEPTION_VISIBLEGOALPOST_H

#include "perception/VisibleObject.h"
#include "representations/GoalPostType.h"

namespace perception {

/** A seen goal post: (G1L (pol d h v)) and the like. */
class VisibleGoalPost : public VisibleObject {
public:
    /** Goal-post code G1L (0). */
    VisibleGoalPost();
    explicit VisibleGoalPost(utils::parser::ParserTreeNode& node);
    ~VisibleGoalPost() override;

    representations::GoalPostType::GOAL_POST_TYPE& getGoalPostType();

private:
    representations::GoalPostType::GOAL_POST_TYPE goalPostType;
};

} // namespace perception

#endif
