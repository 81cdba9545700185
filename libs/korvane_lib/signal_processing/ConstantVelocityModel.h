#ifndef KORVANE_LIB_SIGNAL_PROCESSING_CONSTANTVELOCITYMODEL_H
#define KORVANE_LIB_SIGNAL_PROCESSING_CONSTANTVELOCITYMODEL_H

#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/signal_processing/KalmanFilter.h"
#include "korvane_lib/signal_processing/LinearDiscreteStochasticModel.h"

namespace korvane_lib {
namespace signal_processing {

/**
 * Constant-velocity motion of a point on the ground plane, the model shared
 * by the trackers of moving objects: state (px, py, vx, vy), input the
 * acceleration (ax, ay), observation the position (px, py).
 */
class ConstantVelocityModel {
public:
    /**
     * The model over one step of dt seconds, with white acceleration noise of
     * the given variance and an observation noise of the given variance on
     * each position coordinate.
     */
    static LinearDiscreteStochasticModel create(double dt, double accelerationVariance,
                                                double observationVariance);

    /**
     * Carries the filter's estimate into the frame reached by moving by
     * odometry: position and velocity are rotated by -psi, then the step is
     * subtracted from the position.
     */
    static void changeFrame(KalmanFilter &filter, const math::Pose2D &odometry);

    /**
     * Starts a new track at the observed position (x, y), at rest: the
     * position with the given variance on each coordinate, the velocity with
     * its own. A track started this way learns its velocity from the next
     * sightings, instead of taking their noise over a near-infinite velocity
     * uncertainty as a speed of tens of m/s.
     */
    static void startAt(KalmanFilter &filter, double x, double y, double positionVariance,
                        double velocityVariance);

    /**
     * One cycle of a running track with a sighting at (x, y) in the new
     * frame: the estimate is carried by odometry and predicted with the
     * input; a sighting farther than restartDistance from the prediction
     * (a beam, an object placed by the referee) starts a new track there
     * (startAt), any other corrects the estimate. The observation vector is
     * the caller's kept two-element scratch, so a cycle makes no vector.
     */
    static void followSighting(KalmanFilter &filter, const math::Pose2D &odometry, const Eigen::VectorXd &input,
                               Eigen::VectorXd &observation, double x, double y, double restartDistance,
                               double positionVariance, double velocityVariance);
};

} // namespace signal_processing
} // namespace korvane_lib

#endif
