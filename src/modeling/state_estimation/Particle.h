#ifndef MODELING_STATE_ESTIMATION_PARTICLE_H
#define MODELING_STATE_ESTIMATION_PARTICLE_H

#include "korvane_lib/math/Pose2D.h"

namespace modeling {
namespace state_estimation {

/**
 * One hypothesis of the agent's field pose with its importance weight.
 * A new particle has no meaningful weight yet: the filter sets every
 * weight before it reads one.
 */
class Particle {
public:
    Particle();
    explicit Particle(const korvane_lib::math::Pose2D& pose);
    virtual ~Particle();

    korvane_lib::math::Pose2D& getPose();
    const korvane_lib::math::Pose2D& getPose() const;
    double getWeight() const;
    void setPose(const korvane_lib::math::Pose2D& pose);
    void setWeight(double weight);

private:
    korvane_lib::math::Pose2D pose;
    double weight;
};

}  // namespace state_estimation
}  // namespace modeling

#endif
