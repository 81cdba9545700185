#ifndef MODELING_STATE_ESTIMATION_ODOMETRYMODEL_H
#define MODELING_STATE_ESTIMATION_ODOMETRYMODEL_H

#include "korvane_lib/math/MathUtils.h"
#include "korvane_lib/math/Pose2D.h"
#include "modeling/state_estimation/Particle.h"

namespace modeling {
namespace state_estimation {

/**
 * Motion model of the self-localisation filter: moves every particle by the
 * walk odometry (reported in the torso frame of the previous cycle), shrunk
 * by fixed gains because the walk engine overestimates its own steps, turned
 * into the particle's heading, plus independent Gaussian noise on x, y and
 * the heading.
 */
class OdometryModel {
public:
    /// Standard deviations of the per-cycle x, y and heading noise.
    OdometryModel(double xDeviation, double yDeviation, double angleDeviation);
    ~OdometryModel();

    /**
     * Moves the first count particles; weights are untouched. Draws, per
     * particle in array order: x noise, y noise, heading noise.
     */
    void propagate(Particle* particles, int count, const korvane_lib::math::Pose2D& odometry);

    /// The odometry scaled by the gains (psi, x, y).
    korvane_lib::math::Pose2D odometryModel(const korvane_lib::math::Pose2D& odometry) const;

private:
    korvane_lib::math::MathUtils::NormalRandomGenerator xNoise;
    korvane_lib::math::MathUtils::NormalRandomGenerator yNoise;
    korvane_lib::math::MathUtils::NormalRandomGenerator angleNoise;
    double xGain;
    double yGain;
    double angleGain;
};

}  // namespace state_estimation
}  // namespace modeling

#endif
