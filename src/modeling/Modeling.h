#ifndef MODELING_MODELING_H
#define MODELING_MODELING_H

#include <string>

#include "korvane_lib/math/Pose2D.h"

namespace perception {
class Perception;
}
namespace control {
class Control;
}

namespace modeling {

// The agent's picture of itself and of the game. This version keeps only
// what the main loop hands it each cycle (the walk odometry of motion
// control's previous cycle); it models nothing yet.
class Modeling {
public:
    Modeling(int agentNumber, std::string teamName);
    virtual ~Modeling() = default;

    // Run once per cycle, right after perception.
    void model(perception::Perception& perception, control::Control& control);

private:
    int agentNumber;
    std::string teamName;
    korvane_lib::math::Pose2D walkOdometry;
};

} // namespace modeling

#endif
