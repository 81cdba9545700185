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

    /// The pose is changed only by setPose, which keeps the heading's cosine and sine with it.
    const korvane_lib::math::Pose2D& getPose() const;
    double getWeight() const;
    void setPose(const korvane_lib::math::Pose2D& pose);
    void setWeight(double weight);

    /**
     * std::cos and std::sin of the heading. They are computed when the pose
     * is set and kept beside it, so the estimate after a move and the next
     * move share one computation.
     */
    void headingCosSin(double& c, double& s) const;

private:
    friend class OdometryModel;
    /// The pose alone; the caller computes the heading's cosine and sine before it hands the particle on.
    void movePose(const korvane_lib::math::Pose2D& newPose) { pose = newPose; }
    void updateHeadingCosSin();

    // The filter passes over every particle each cycle: a particle is kept
    // to what those passes read, 48 bytes.
    korvane_lib::math::Pose2D pose;
    double weight;
    double cosHeading;
    double sinHeading;
};

}  // namespace state_estimation
}  // namespace modeling

#endif
