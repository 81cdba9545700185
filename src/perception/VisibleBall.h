#ifndef PERCEPTION_VISIBLEBALL_H
#define PERCEPTION_VISIBLEBALL_H

#include "perception/VisibleObject.h"

namespace perception {

/** The seen ball: (B (pol d h v)). */
class VisibleBall : public VisibleObject {
public:
    VisibleBall();
    explicit VisibleBall(utils::parser::ParserTreeNode& node);
    ~VisibleBall() override;
};

} // namespace perception

#endif
