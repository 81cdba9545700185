#include "modeling/state_estimation_player/PlayerTracker.h"

#include <cmath>

#include "korvane_lib/signal_processing/ConstantVelocityModel.h"
#include "perception/VisiblePlayer.h"

namespace modeling {
namespace state_estimation_player {

using korvane_lib::math::Pose2D;
using korvane_lib::signal_processing::ConstantVelocityModel;
using korvane_lib::signal_processing::LinearKalmanFilter;

namespace {

// White acceleration noise of the constant-velocity model.
const double ACCELERATION_VARIANCE = 1000.0;
const double INITIAL_VARIANCE = 10.0;

} // namespace

PlayerTracker::PlayerTracker()
    : cyclesWithoutPlayer(0), lost(true),
      model(ConstantVelocityModel::create(CYCLE_TIME, ACCELERATION_VARIANCE, OBSERVATION_VARIANCE)),
      filter(model, Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4)), noInput(Eigen::VectorXd::Zero(2)), observation(Eigen::VectorXd::Zero(2)) {}

void PlayerTracker::changeFrame(const Pose2D& odometry) { ConstantVelocityModel::changeFrame(filter, odometry); }

void PlayerTracker::update(double /*time*/, perception::VisiblePlayer* player, Pose2D& odometry) {
    if (player == nullptr) {
        update(0.0, odometry);
        return;
    }
    cyclesWithoutPlayer = 0;
    const auto position = player->getPosition();
    // The sighting is in this cycle's frame: a new track starts there, at rest.
    if (lost) {
        startTrack(position.x, position.y);
        lost = false;
        return;
    }
    // A sighting far from the prediction (the agent was beamed, the player
    // moved by the referee) starts the track again there.
    ConstantVelocityModel::followSighting(filter, odometry, noInput, observation, position.x, position.y,
                                          RESTART_DISTANCE, OBSERVATION_VARIANCE, START_VELOCITY_VARIANCE);
}

void PlayerTracker::update(double /*time*/, const Pose2D& odometry) {
    if (cyclesWithoutPlayer >= MAX_CYCLES_WITHOUT_PLAYER) {
        resetEstimate();
        lost = true;
        // Counted again from the next sighting; a lost track is not reset
        // anew in every cycle.
        cyclesWithoutPlayer = 0;
        return;
    }
    if (lost) {
        return;
    }
    ++cyclesWithoutPlayer;
    changeFrame(odometry);
    filter.prediction(noInput);
}

void PlayerTracker::startTrack(double x, double y) {
    ConstantVelocityModel::startAt(filter, x, y, OBSERVATION_VARIANCE, START_VELOCITY_VARIANCE);
}

// A lost track holds the reset estimate, zero (nothing moves it until the
// next sighting starts a track): it is answered without reading the filter.
Pose2D PlayerTracker::getPosition() {
    if (lost) {
        return Pose2D(0.0, 0.0, 0.0);
    }
    const Eigen::VectorXd& x = filter.getStateEstimative();
    return Pose2D(0.0, x(0), x(1));
}

Pose2D PlayerTracker::getVelocity() {
    if (lost) {
        return Pose2D(0.0, 0.0, 0.0);
    }
    const Eigen::VectorXd& x = filter.getStateEstimative();
    return Pose2D(0.0, x(2), x(3));
}

bool PlayerTracker::hasLostPlayer() const { return lost; }

void PlayerTracker::resetEstimate() {
    filter.resetFromState(Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4));
}

} // namespace state_estimation_player
} // namespace modeling
