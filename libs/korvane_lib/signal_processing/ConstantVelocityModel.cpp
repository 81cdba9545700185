/*
 * Supplies the matrices of a planar constant-velocity model and drives a KalmanFilter that holds
 * its four-entry state. In a cycle with a sighting, followSighting moves the estimate into the new
 * frame, predicts, and then either corrects with the sighting or restarts the track through
 * startAt. The estimate lives in the filter; this class keeps no state of its own.
 */
#include "korvane_lib/signal_processing/ConstantVelocityModel.h"

#include <cmath>

namespace korvane_lib {
namespace signal_processing {

LinearDiscreteStochasticModel ConstantVelocityModel::create(double dt, double accelerationVariance,
                                                            double observationVariance) {
    Eigen::MatrixXd A = Eigen::MatrixXd::Identity(4, 4);
    A(0, 2) = dt;
    A(1, 3) = dt;
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(4, 2);
    B(0, 0) = dt * dt / 2.0;
    B(1, 1) = dt * dt / 2.0;
    B(2, 0) = dt;
    B(3, 1) = dt;
    // One acceleration drives both position and velocity, so their noise is correlated. With dt
    // 0.5 and variance 4, the x position gets 0.0625, the x velocity 1 and their cross term 0.25.
    Eigen::MatrixXd Q = accelerationVariance * B * B.transpose();
    Eigen::MatrixXd C = Eigen::MatrixXd::Zero(2, 4);
    C(0, 0) = 1.0;
    C(1, 1) = 1.0;
    Eigen::MatrixXd W = observationVariance * Eigen::MatrixXd::Identity(2, 2);
    return LinearDiscreteStochasticModel(A, B, Q, C, W);
}

void ConstantVelocityModel::changeFrame(KalmanFilter &filter, const math::Pose2D &odometry) {
    const double c = std::cos(odometry.psi);
    const double s = std::sin(odometry.psi);
    Eigen::Matrix4d R = Eigen::Matrix4d::Zero();
    R(0, 0) = c;
    R(0, 1) = s;
    R(1, 0) = -s;
    R(1, 1) = c;
    R(2, 2) = c;
    R(2, 3) = s;
    R(3, 2) = -s;
    R(3, 3) = c;
    // The step is subtracted after the rotation, so odometry.translation is read along the new
    // frame's axes. With psi pi/2 and translation (1, 0), position (0, 3) becomes (3, 0) and then
    // (2, 0). Velocity gets no shift.
    Eigen::Vector4d t(-odometry.translation.x, -odometry.translation.y, 0.0, 0.0);
    Eigen::VectorXd &x = filter.getStateEstimative();
    Eigen::MatrixXd &P = filter.getCovarianceMatrix();
    if (x.size() == 4 && P.rows() == 4 && P.cols() == 4) {
        // The filter's own frame change, in fixed-size arithmetic on the
        // estimate in place: no matrix of dynamic size is made each cycle.
        Eigen::Map<Eigen::Vector4d> state(x.data());
        Eigen::Map<Eigen::Matrix4d> covariance(P.data());
        // state and covariance are views of the filter's own memory, so results go to separate
        // matrices before being written back. The shift moves the estimate without altering its
        // uncertainty, so t is absent from the covariance.
        const Eigen::Vector4d nextState = R * state + t;
        const Eigen::Matrix4d rotated = R * covariance;
        const Eigen::Matrix4d nextCovariance = rotated * R.transpose();
        state = nextState;
        covariance = nextCovariance;
        return;
    }
    // Reached only when the sizes are not those of this model; the size checks in
    // KalmanFilter::referentialChange then throw.
    filter.referentialChange(R, t);
}

void ConstantVelocityModel::startAt(KalmanFilter &filter, double x, double y, double positionVariance,
                                    double velocityVariance) {
    Eigen::VectorXd state = Eigen::VectorXd::Zero(4);
    state(0) = x;
    state(1) = y;
    Eigen::MatrixXd covariance = Eigen::MatrixXd::Zero(4, 4);
    covariance(0, 0) = positionVariance;
    covariance(1, 1) = positionVariance;
    covariance(2, 2) = velocityVariance;
    covariance(3, 3) = velocityVariance;
    filter.resetFromState(state, covariance);
}

void ConstantVelocityModel::followSighting(KalmanFilter &filter, const math::Pose2D &odometry,
                                           const Eigen::VectorXd &input, Eigen::VectorXd &observation, double x,
                                           double y, double restartDistance, double positionVariance,
                                           double velocityVariance) {
    // The sighting is given in the new frame, so the estimate must be carried there and predicted
    // before the distance is measured.
    changeFrame(filter, odometry);
    filter.prediction(input);
    const Eigen::VectorXd &predicted = filter.getStateEstimative();
    if (std::hypot(x - predicted(0), y - predicted(1)) > restartDistance) {
        startAt(filter, x, y, positionVariance, velocityVariance);
        // The new track already sits on the sighting; filtering as well would count it twice. The
        // observation scratch stays untouched on this path.
        return;
    }
    observation(0) = x;
    observation(1) = y;
    filter.filtering(observation);
}

} // namespace signal_processing
} // namespace korvane_lib
