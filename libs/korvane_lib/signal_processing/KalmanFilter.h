#ifndef KORVANE_LIB_SIGNAL_PROCESSING_KALMANFILTER_H
#define KORVANE_LIB_SIGNAL_PROCESSING_KALMANFILTER_H

#include <Eigen/Dense>

namespace korvane_lib {
namespace signal_processing {

/**
 * Base of the Kalman filters: holds the state estimate x with its covariance P
 * and the gain K and innovation covariance S of the latest measurement update.
 *
 * Filters are held and destroyed by value, never through a pointer to this
 * base, so the destructor is deliberately not virtual.
 *
 * Operands whose sizes do not fit the estimate are rejected with
 * std::invalid_argument before anything is changed.
 */
class KalmanFilter {
public:
    /**
     * Re-expresses the estimate in a frame whose coordinates are R times the
     * old coordinates plus t: x := R x + t, P := R P R^T.
     */
    virtual void referentialChange(const Eigen::MatrixXd &R, const Eigen::VectorXd &t);

    /** Prediction step with input u; the base filter has no model and does nothing. */
    virtual void prediction(const Eigen::VectorXd &u);

    /** Measurement update with observation y; the base filter has no model and does nothing. */
    virtual void filtering(const Eigen::VectorXd &y);

    /** prediction(u), then filtering(y). */
    void predictionAndFiltering(const Eigen::VectorXd &u, const Eigen::VectorXd &y);

    /**
     * Forgets how certain the estimate is: P becomes 1e7 times its largest
     * entry times the identity (P keeps its size); x is left alone.
     * Throws std::logic_error when P is empty, since there is no variance to
     * scale (the filter has not been given a covariance yet).
     */
    void reset();

    /** reset(), then filtering(y): the observed part of the state jumps to y. */
    void resetFromObservation(const Eigen::VectorXd &y);

    /**
     * x := x0, P := P0 (sizes taken from the arguments).
     * Throws std::invalid_argument when P0 is not square of the size of x0.
     */
    void resetFromState(const Eigen::VectorXd &x0, const Eigen::MatrixXd &P0);

    Eigen::VectorXd &getStateEstimative();
    Eigen::MatrixXd &getCovarianceMatrix();

protected:
    /** Throws std::invalid_argument when P is not n x n for n entries of x. */
    void checkEstimate(const char *operation) const;

    Eigen::VectorXd x; // state estimate, n
    Eigen::MatrixXd P; // covariance of the estimate, n x n
    Eigen::MatrixXd K; // gain of the latest update, n x p
    Eigen::MatrixXd S; // innovation covariance of the latest update, p x p

    // Scratch of the updates, kept so that an update of a filter of fixed
    // sizes allocates nothing once the sizes are known.
    Eigen::VectorXd nextX;
    Eigen::MatrixXd product;
    Eigen::MatrixXd nextP;
};

} // namespace signal_processing
} // namespace korvane_lib

#endif
