#include "modeling/state_estimation_player/PlayerTracker.h"

#include <cmath>

#include "perception/VisiblePlayer.h"

namespace modeling {
namespace state_estimation_player {

using korvane_lib::math::Pose2D;
using korvane_lib::signal_processing::LinearDiscreteStochasticModel;
using korvane_lib::signal_processing::LinearKalmanFilter;

namespace {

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

PlayerTracker::PlayerTracker()
    : model(makeModel(CYCLE_TIME, 0.4)),
      filter(model, Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4)),
      cyclesWithoutPlayer(0), lost(true) {}

void PlayerTracker::changeFrame(const Pose2D& odometry) {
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

void PlayerTracker::update(double /*time*/, perception::VisiblePlayer* player, Pose2D& odometry) {
    if (player == nullptr) {
        update(0.0, odometry);
        return;
    }
    cyclesWithoutPlayer = 0;
    const auto position = player->getPosition();
    const Eigen::Vector2d y(position.x, position.y);
    if (lost) {
        filter.resetFromObservation(y);
        lost = false;
    }
    changeFrame(odometry);
    filter.prediction(Eigen::Vector2d::Zero());
    filter.filtering(y);
}

void PlayerTracker::update(double /*time*/, const Pose2D& odometry) {
    if (cyclesWithoutPlayer >= MAX_CYCLES_WITHOUT_PLAYER) {
        resetEstimate();
        lost = true;
        return;
    }
    if (lost) {
        return;
    }
    ++cyclesWithoutPlayer;
    changeFrame(odometry);
    filter.prediction(Eigen::Vector2d::Zero());
}

Pose2D PlayerTracker::getPosition() {
    const Eigen::VectorXd& x = filter.getStateEstimative();
    return Pose2D(0.0, x(0), x(1));
}

Pose2D PlayerTracker::getVelocity() {
    const Eigen::VectorXd& x = filter.getStateEstimative();
    return Pose2D(0.0, x(2), x(3));
}

bool PlayerTracker::hasLostPlayer() const { return lost; }

void PlayerTracker::resetEstimate() {
    filter.resetFromState(Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4));
}

} // namespace state_estimation_player
} // namespace modeling
