#ifndef MODELING_STATE_ESTIMATION_PLAYER_PLAYERTRACKER_H
#define MODELING_STATE_ESTIMATION_PLAYER_PLAYERTRACKER_H

#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/signal_processing/LinearDiscreteStochasticModel.h"
#include "korvane_lib/signal_processing/LinearKalmanFilter.h"

namespace perception {
class VisiblePlayer;
}

namespace modeling {
namespace state_estimation_player {

/**
 * Constant-velocity Kalman tracker of another player in the agent's ground
 * frame: the ball tracker's twin with a smaller measurement noise (a player
 * is seen as the mean of several body parts) and without the velocity test.
 * After 100 cycles without a sighting the player counts as lost. A track
 * starts at a sighting with the player at rest, after a loss and when a
 * sighting lies more than RESTART_DISTANCE from the prediction.
 */
class PlayerTracker {
public:
    PlayerTracker();
    virtual ~PlayerTracker() = default;

    /** Cycle with a sighting; the time is not used. A null player is an unseen cycle. */
    void update(double time, perception::VisiblePlayer* player, korvane_lib::math::Pose2D& odometry);
    /** Cycle without a sighting; the time is not used. */
    void update(double time, const korvane_lib::math::Pose2D& odometry);

    korvane_lib::math::Pose2D getPosition();
    korvane_lib::math::Pose2D getVelocity();
    bool hasLostPlayer() const;
    void resetEstimate();

private:
    static constexpr double CYCLE_TIME = 0.02;
    static constexpr int MAX_CYCLES_WITHOUT_PLAYER = 100;
    static constexpr double OBSERVATION_VARIANCE = 0.4;
    // Velocity variance ((m/s)^2) of a track that starts at a sighting.
    static constexpr double START_VELOCITY_VARIANCE = 1.0;
    // A sighting this far (m) from the predicted position starts a new track.
    static constexpr double RESTART_DISTANCE = 1.0;

    void changeFrame(const korvane_lib::math::Pose2D& odometry);
    void startTrack(double x, double y);

    // First: a cycle without a sighting of a lost player reads no more than these.
    int cyclesWithoutPlayer;
    bool lost;
    korvane_lib::signal_processing::LinearDiscreteStochasticModel model;
    korvane_lib::signal_processing::LinearKalmanFilter filter;
    // The zero input and the observation handed to the filter, kept so that
    // a cycle makes no vector.
    Eigen::VectorXd noInput;
    Eigen::VectorXd observation;
};

} // namespace state_estimation_player
} // namespace modeling

#endif
