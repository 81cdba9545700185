/*
 * Int codes for the kinds of seen object; NOT_SET stands until a name is recognised.
 */
#ifndef PERCEPTION_VISIBLEOBJECTTYPE_H
#define PERCEPTION_VISIBLEOBJECTTYPE_H

namespace perception {

/** The kinds of seen object. */
class VisibleObjectType {
public:
    enum VISIBLE_OBJECT_TYPE : int {
        NOT_SET = 0,
        LINE = 1,
        BALL = 2,
        PLAYER = 3,
        GOAL_POST = 4,
        FLAG = 5,
    };

    // The class is only a scope for the enum, so it cannot be constructed.
    VisibleObjectType() = delete;
};

} // namespace perception

#endif
