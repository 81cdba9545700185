#include "modeling/state_estimation_player/PlayerTracker.h"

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
    : model(ConstantVelocityModel::create(CYCLE_TIME, ACCELERATION_VARIANCE, 0.4)),
      filter(model, Eigen::VectorXd::Zero(4), INITIAL_VARIANCE * Eigen::MatrixXd::Identity(4, 4)),
      cyclesWithoutPlayer(0), lost(true) {}

void PlayerTracker::changeFrame(const Pose2D& odometry) { ConstantVelocityModel::changeFrame(filter, odometry); }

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
