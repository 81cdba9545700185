#ifndef MODELING_STATE_ESTIMATION_LOCALIZER_H
#define MODELING_STATE_ESTIMATION_LOCALIZER_H

#include <vector>

#include "korvane_lib/geometry/Line2D.h"
#include "korvane_lib/math/MathUtils.h"
#include "korvane_lib/math/Pose2D.h"
#include "modeling/state_estimation/LandmarkObservation.h"
#include "modeling/state_estimation/LocalizerParams.h"
#include "modeling/state_estimation/ObservationModel.h"
#include "modeling/state_estimation/OdometryModel.h"
#include "modeling/state_estimation/Particle.h"
#include "modeling/state_estimation/Resetter.h"
#include "representations/NaoJoints.h"

namespace perception {
class VisibleFlag;
class VisibleGoalPost;
class VisibleLine;
}  // namespace perception

namespace modeling {

class FieldDescription;

namespace state_estimation {

/**
 * Self-localisation by a Monte Carlo particle filter with sensor resetting.
 * Every cycle the particles follow the walk odometry; in a cycle with any
 * flag, goal post or line in sight they are weighed by the observation
 * model, resampled, and a share of them is replaced by poses computed from
 * the observations. The share grows when the recent likelihood of the
 * observations (a fast running average) falls below its long-term level (a
 * slow one). The estimate is the particles' mean, with a circular mean for
 * the heading, in the field frame of the agent's own team.
 *
 * All per-particle storage is allocated once, at construction.
 */
class Localizer {
public:
    Localizer(FieldDescription& field, int numberOfParticles, LocalizerParams params);
    virtual ~Localizer();

    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    /**
     * One filter cycle. The visible objects are this cycle's, in the
     * agent's ground frame; the odometry is the torso displacement of the
     * previous cycle in that cycle's torso frame; the joints are the
     * perceived angles (the neck yaw turns the view). The time is not used.
     */
    void update(double time, const std::vector<perception::VisibleFlag*>& flags,
                const std::vector<perception::VisibleGoalPost*>& goalPosts,
                const std::vector<perception::VisibleLine*>& lines, const korvane_lib::math::Pose2D& odometry,
                const representations::NaoJoints& joints);

    /// The estimate of the last update.
    korvane_lib::math::Pose2D& getPoseEstimate();

    /// Redraws every particle from normal distributions around mean (deviations per component).
    void reset(korvane_lib::math::Pose2D mean, korvane_lib::math::Pose2D deviation);

    /// The numberOfParticles particles; an update that resamples changes them in place.
    Particle* getParticles();
    int getNumberOfParticles() const;

    /// Recomputes the estimate from the particles.
    void updateEstimate();
    /// Moves the given array of numberOfParticles particles by the odometry model.
    void drawParticles(Particle* particles, korvane_lib::math::Pose2D& odometry);
    /// Every weight 1 / numberOfParticles.
    void resetWeights();

    LandmarkObservation getLandmarkObservation(perception::VisibleFlag& flag);
    LandmarkObservation getLandmarkObservation(perception::VisibleGoalPost& goalPost);

    /**
     * One observation per seen flag, then per seen goal post, in list order.
     * An object with a position that is not a finite number is left out.
     */
    std::vector<LandmarkObservation> getLandmarkObservations(const std::vector<perception::VisibleFlag*>& flags,
                                                             const std::vector<perception::VisibleGoalPost*>& goalPosts);
    /**
     * The seen lines in the agent's frame: every long one (ends more than
     * 1.5 m apart) and, depending on how many of them there are, some of
     * the short ones.
     */
    std::vector<korvane_lib::geometry::Line2D> getLinesObservations(const std::vector<perception::VisibleLine*>& lines);

    /// Weighs the particles and updates the running likelihood averages.
    void updateWeights(const std::vector<LandmarkObservation>& observations,
                       const std::vector<korvane_lib::geometry::Line2D>& observedLines,
                       const representations::NaoJoints& joints);
    /// Low-variance resampling; every weight is 1 / numberOfParticles afterwards.
    void resample();
    /// Spreads the particles uniformly over the field with uniform headings.
    void resetParticles();

    double getSlowAverageLikelihood() const;
    double getFastAverageLikelihood() const;

private:
    LocalizerParams params;
    OdometryModel odometryModel;
    ObservationModel observationModel;
    Resetter resetter;
    FieldDescription& field;
    int numberOfParticles;
    double slowAverageLikelihood;
    double fastAverageLikelihood;
    double slowAverageRate;
    double fastAverageRate;
    korvane_lib::math::Pose2D poseEstimate;
    std::vector<Particle> particles;
    std::vector<int> resampleIndices;
    std::vector<double> landmarkLikelihoods;
    std::vector<double> lineLikelihoods;
    korvane_lib::math::MathUtils::UniformRandomGenerator uniformGenerator;
};

}  // namespace state_estimation
}  // namespace modeling

#endif
