#include "modeling/state_estimation/BallTracker.h"

#include <cmath>

#include "perception/VisibleBall.h"

namespace modeling {
namespace state_estimation {

using korvane_lib::math::Pose2D;
using korvane_lib::signal_processing::LinearDiscreteStochasticModel;
using korvane_lib::signal_processing::LinearKalmanFilter;

namespace {

// Constant-velocity model with white acceleration noise of variance 1000;
// the observation noise is the tracker's own.
LinearDiscreteStochasticModel makeModel(double dt, double observationNoise) {
    Eigen::MatrixXd A = Eigen::MatrixXd::Identity(4, 4);
    A(0, 2) = dt;
    A(1, 3) = dt;
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(4, 2);
    B(0, 0) = dt * dt / 2.0;
    B(1, 1) = dt * dt / 2.0;
    B(2, 0) = dt;
    B(3, 1) = dt;
    Eigen::MatrixXd Q = 1000.0 * B * B.transpose();
    Eigen::MatrixXd C = Eigen::MatrixXd::Zero(2, 4);
    C(0, 0) = 1.0;
    C(1, 1) = 1.0;
    Eigen::MatrixXd W = observationNoise * Eigen::MatrixXd::Identity(2, 2);
    return LinearDiscreteStochasticModel(A, B, Q, C, W);
}

const double INITIAL_VARIANCE = 10.0;

} // namespace

BallTracker::BallTracker()
    : model(makeModel(CYCLE_TIME, 0.8)), maxCyclesWithoutBall(100),
      filter(model, Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4)),
      cyclesWithoutBall(0), lost(true) {}

void BallTracker::changeFrame(const Pose2D& odometry) {
    // Rotation by -psi for position and velocity; the step is subtracted
    // after the rotation.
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
    Eigen::Vector4d t(-odometry.translation.x, -odometry.translation.y, 0.0, 0.0);
    filter.referentialChange(R, t);
}

void BallTracker::update(double /*time*/, const Pose2D& odometry, perception::VisibleBall* ball,
                         Pose2D& /*selfPose*/) {
    if (ball == nullptr) {
        update(0.0, odometry);
        return;
    }
    cyclesWithoutBall = 0;
    const auto position = ball->getPosition();
    const Eigen::Vector2d y(position.x, position.y);
    if (lost) {
        filter.resetFromObservation(y);
        lost = false;
    }
    changeFrame(odometry);
    filter.prediction(Eigen::Vector2d::Zero());
    filter.filtering(y);
}

void BallTracker::update(double /*time*/, const Pose2D& odometry) {
    const Eigen::VectorXd& x = filter.getStateEstimative();
    if (cyclesWithoutBall > VELOCITY_TEST_CYCLES && (x(2) > LOST_VELOCITY || x(3) > LOST_VELOCITY)) {
        resetEstimate();
        lost = true;
        return;
    }
    if (cyclesWithoutBall >= maxCyclesWithoutBall) {
        resetEstimate();
        lost = true;
        return;
    }
    if (lost) {
        return;
    }
    ++cyclesWithoutBall;
    changeFrame(odometry);
    filter.prediction(Eigen::Vector2d::Zero());
}

Pose2D BallTracker::getPosition() {
    const Eigen::VectorXd& x = filter.getStateEstimative();
    return Pose2D(0.0, x(0), x(1));
}

Pose2D BallTracker::getVelocity() {
    const Eigen::VectorXd& x = filter.getStateEstimative();
    return Pose2D(0.0, x(2), x(3));
}

bool BallTracker::hasLostBall() const { return lost; }

void BallTracker::resetEstimate() {
    filter.resetFromState(Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4));
}

} // namespace state_estimation
} // namespace modeling
