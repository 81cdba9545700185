#ifndef REPRESENTATIONS_SELF_H
#define REPRESENTATIONS_SELF_H

#include "korvane_lib/math/Pose2D.h"

namespace representations {

/** The agent's own pose in the field frame, as self-localisation estimates it. */
class Self {
public:
    Self();
    virtual ~Self();

    void setPosition(korvane_lib::math::Pose2D position);
    korvane_lib::math::Pose2D& getPosition();

private:
    korvane_lib::math::Pose2D position;
};

} // namespace representations

#endif // REPRESENTATIONS_SELF_H
