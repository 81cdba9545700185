#ifndef REPRESENTATIONS_GOALPOSTTYPE_H
#define REPRESENTATIONS_GOALPOSTTYPE_H

#include <string>

namespace representations {

/**
 * Codes of the four goal posts, named as the server names them: L and R the
 * goal at the left and right end of the field (server frame), 1 the post at
 * positive y, 2 the one at negative y.
 */
class GoalPostType {
public:
    enum GOAL_POST_TYPE : int {
        G1L = 0,
        G2L = 1,
        G1R = 2,
        G2R = 3,
        UNKNOWN = 4,
    };

    /** The code of a goal-post name, compared whole and case-sensitively; UNKNOWN for any other name. */
    static GOAL_POST_TYPE identifyType(std::string name);

    GoalPostType() = delete;
};

} // namespace representations

#endif // REPRESENTATIONS_GOALPOSTTYPE_H
