#ifndef MODELING_STATE_ESTIMATION_RESETTER_H
#define MODELING_STATE_ESTIMATION_RESETTER_H

#include <vector>

#include "korvane_lib/geometry/Line2D.h"
#include "korvane_lib/math/MathUtils.h"
#include "korvane_lib/math/Vector2.h"
#include "modeling/state_estimation/LandmarkObservation.h"
#include "modeling/state_estimation/Particle.h"

namespace modeling {

class FieldDescription;

namespace state_estimation {

/**
 * Sensor resetting of the self-localisation filter: with a given
 * probability each particle is replaced by a pose computed directly from
 * the cycle's observations, which lets the filter recover when it has lost
 * the agent. What was seen decides the rule: one corner flag with the two
 * lines that meet at it, two landmarks (two distance circles), or three or
 * more (a bearing triangulation refined by distance circles).
 *
 * Observed lines are in the agent's frame (x forward, y left); field
 * positions come from the observations' knownPosition.
 */
class Resetter {
public:
    /// The field description is not read: observations carry their landmarks' places.
    Resetter(const FieldDescription& fieldDescription, double distanceDeviation, double bearingDeviation);

    /**
     * Resets each of the count particles with probability resetProbability
     * by the rule that what was seen allows. With three or more landmarks
     * the observation list is shuffled in place.
     */
    void sensorReset(Particle* particles, int count, std::vector<LandmarkObservation>& observations,
                     std::vector<korvane_lib::geometry::Line2D>& lines, double resetProbability);

    /// A corner flag and the two field lines that meet at it.
    void computeParticleResetWithOneLandmark(Particle& particle, LandmarkObservation observation,
                                             korvane_lib::geometry::Line2D line1,
                                             korvane_lib::geometry::Line2D line2);
    /// Two landmarks; the particle stays as it is when the distance circles do not meet.
    void computeParticleResetWithTwoLandmarks(Particle& particle, LandmarkObservation o1, LandmarkObservation o2);
    /// Three landmarks; the particle stays as it is when a pair of distance circles does not meet.
    void computeParticleResetWithThreeLandmarks(Particle& particle, LandmarkObservation o1, LandmarkObservation o2,
                                                LandmarkObservation o3);

    /**
     * The intersection of the two circles nearer to reference. False (and
     * result untouched) when the circles neither meet nor touch, or share
     * their centre.
     */
    bool computeClosestCircleIntersection(korvane_lib::math::Vector2<double> c1, double r1,
                                          korvane_lib::math::Vector2<double> c2, double r2,
                                          korvane_lib::math::Vector2<double> reference,
                                          korvane_lib::math::Vector2<double>& result);
    /// Both intersections of the two circles, with the test of computeClosestCircleIntersection.
    bool computeTwoCirclesIntersection(korvane_lib::math::Vector2<double> c1, double r1,
                                       korvane_lib::math::Vector2<double> c2, double r2,
                                       korvane_lib::math::Vector2<double>& result1,
                                       korvane_lib::math::Vector2<double>& result2);
    /// Sets the particle to position with the heading the two-landmark rule gives.
    void makeResettedParticle(Particle& particle, korvane_lib::math::Vector2<double> position,
                              LandmarkObservation& o1, LandmarkObservation& o2);

private:
    korvane_lib::math::MathUtils::UniformRandomGenerator uniformGenerator;
    korvane_lib::math::MathUtils::NormalRandomGenerator distanceNoise;
    korvane_lib::math::MathUtils::NormalRandomGenerator bearingNoise;
};

}  // namespace state_estimation
}  // namespace modeling

#endif
