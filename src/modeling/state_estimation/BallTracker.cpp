#include "modeling/state_estimation/BallTracker.h"

#include "korvane_lib/signal_processing/ConstantVelocityModel.h"
#include "perception/VisibleBall.h"

namespace modeling {
namespace state_estimation {

using korvane_lib::math::Pose2D;
using korvane_lib::signal_processing::ConstantVelocityModel;
using korvane_lib::signal_processing::LinearKalmanFilter;

namespace {

// White acceleration noise of the constant-velocity model.
const double ACCELERATION_VARIANCE = 1000.0;
const double INITIAL_VARIANCE = 10.0;

} // namespace

BallTracker::BallTracker()
    : model(ConstantVelocityModel::create(CYCLE_TIME, ACCELERATION_VARIANCE, 0.8)), maxCyclesWithoutBall(100),
      filter(model, Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4)),
      cyclesWithoutBall(0), lost(true) {}

void BallTracker::changeFrame(const Pose2D& odometry) { ConstantVelocityModel::changeFrame(filter, odometry); }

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
