#ifndef ACTION_BEAMEFFECTOR_H
#define ACTION_BEAMEFFECTOR_H

#include <string>

#include "action/Effector.h"
#include "korvane_lib/math/Pose2D.h"

namespace action {

// Places the robot before play: x, y, then the heading psi.
class BeamEffector : public Effector {
public:
    explicit BeamEffector(const korvane_lib::math::Pose2D& pose);
    ~BeamEffector() override = default;

    std::string toString() override;

private:
    korvane_lib::math::Pose2D pose;
};

} // namespace action

#endif
