#include "modeling/state_estimation/BallTracker.h"

#include <cmath>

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
    : model(ConstantVelocityModel::create(CYCLE_TIME, ACCELERATION_VARIANCE, OBSERVATION_VARIANCE)), maxCyclesWithoutBall(100),
      filter(model, Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4)),
      cyclesWithoutBall(0), lost(true), noInput(Eigen::VectorXd::Zero(2)), observation(Eigen::VectorXd::Zero(2)) {}

void BallTracker::changeFrame(const Pose2D& odometry) { ConstantVelocityModel::changeFrame(filter, odometry); }

void BallTracker::update(double /*time*/, const Pose2D& odometry, perception::VisibleBall* ball,
                         Pose2D& /*selfPose*/) {
    if (ball == nullptr) {
        update(0.0, odometry);
        return;
    }
    cyclesWithoutBall = 0;
    const auto position = ball->getPosition();
    // The sighting is in this cycle's frame: a new track starts there, at rest.
    if (lost) {
        startTrack(position.x, position.y);
        lost = false;
        return;
    }
    // A sighting far from the prediction (the agent was beamed, the ball
    // moved by the referee) starts the track again there.
    ConstantVelocityModel::followSighting(filter, odometry, noInput, observation, position.x, position.y,
                                          RESTART_DISTANCE, OBSERVATION_VARIANCE, START_VELOCITY_VARIANCE);
}

void BallTracker::update(double /*time*/, const Pose2D& odometry) {
    const Eigen::VectorXd& x = filter.getStateEstimative();
    if (cyclesWithoutBall > VELOCITY_TEST_CYCLES && (x(2) > LOST_VELOCITY || x(3) > LOST_VELOCITY)) {
        loseTrack();
        return;
    }
    if (cyclesWithoutBall >= maxCyclesWithoutBall) {
        loseTrack();
        return;
    }
    if (lost) {
        return;
    }
    ++cyclesWithoutBall;
    changeFrame(odometry);
    filter.prediction(noInput);
}

void BallTracker::startTrack(double x, double y) {
    ConstantVelocityModel::startAt(filter, x, y, OBSERVATION_VARIANCE, START_VELOCITY_VARIANCE);
}

void BallTracker::loseTrack() {
    resetEstimate();
    lost = true;
    // Counted again from the next sighting; a lost track is not reset anew
    // in every cycle.
    cyclesWithoutBall = 0;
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
