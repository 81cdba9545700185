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
    ~Particle();

    korvane_lib::math::Pose2D& getPose();
    const korvane_lib::math::Pose2D& getPose() const;
    double getWeight() const;
    void setPose(const korvane_lib::math::Pose2D& pose);
    void setWeight(double weight);

    /**
     * std::cos and std::sin of the heading. They are kept with the heading
     * they belong to and computed again only for another heading, so the
     * estimate after a move and the next move share one computation.
     */
    void headingCosSin(double& c, double& s) const;

private:
    korvane_lib::math::Pose2D pose;
    double weight;
    // The heading cosHeading and sinHeading belong to; NaN (never equal)
    // until the first computation.
    mutable double trigHeading;
    mutable double cosHeading;
    mutable double sinHeading;
};

}  // namespace state_estimation
}  // namespace modeling

#endif
