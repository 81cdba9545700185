#ifndef MODELING_STATE_ESTIMATION_BALLTRACKER_H
#define MODELING_STATE_ESTIMATION_BALLTRACKER_H

#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/signal_processing/LinearDiscreteStochasticModel.h"
#include "korvane_lib/signal_processing/LinearKalmanFilter.h"

namespace perception {
class VisibleBall;
}

namespace modeling {
namespace state_estimation {

/**
 * Constant-velocity Kalman tracker of the ball in the agent's ground frame
 * (x forward, y left): state (px, py, vx, vy). Each cycle the estimate is
 * carried into the agent's new frame by the walk odometry, predicted one
 * cycle ahead and, when the ball is seen, corrected with its position.
 * After 100 cycles without a sighting, or when an unseen ball is thought to
 * fly off fast, the ball counts as lost and the estimate is forgotten. A
 * track starts at a sighting with the ball at rest, after a loss and when a
 * sighting lies more than RESTART_DISTANCE from the prediction (a beam of
 * the agent, a ball placed by the referee).
 */
class BallTracker {
public:
    BallTracker();
    virtual ~BallTracker() = default;

    /** Cycle with a sighting; the time and the self pose are not used. */
    void update(double time, const korvane_lib::math::Pose2D& odometry, perception::VisibleBall* ball,
                korvane_lib::math::Pose2D& selfPose);
    /** Cycle without a sighting; the time is not used. */
    void update(double time, const korvane_lib::math::Pose2D& odometry);

    korvane_lib::math::Pose2D getPosition();
    korvane_lib::math::Pose2D getVelocity();
    bool hasLostBall() const;
    void resetEstimate();

private:
    static constexpr double CYCLE_TIME = 0.02;
    // An unseen ball this fast (m/s, forward or to the left) after ten
    // unseen cycles is taken as gone.
    static constexpr double LOST_VELOCITY = 1.5;
    static constexpr int VELOCITY_TEST_CYCLES = 9;
    static constexpr double OBSERVATION_VARIANCE = 0.8;
    // Velocity variance ((m/s)^2) of a track that starts at a sighting.
    static constexpr double START_VELOCITY_VARIANCE = 1.0;
    // A sighting this far (m) from the predicted position starts a new track.
    static constexpr double RESTART_DISTANCE = 1.0;

    void changeFrame(const korvane_lib::math::Pose2D& odometry);
    void startTrack(double x, double y);
    void loseTrack();

    korvane_lib::signal_processing::LinearDiscreteStochasticModel model;
    int maxCyclesWithoutBall;
    korvane_lib::signal_processing::LinearKalmanFilter filter;
    int cyclesWithoutBall;
    bool lost;
    // The zero input and the observation handed to the filter, kept so that
    // a cycle makes no vector.
    Eigen::VectorXd noInput;
    Eigen::VectorXd observation;
};

} // namespace state_estimation
} // namespace modeling

#endif
