#ifndef KORVANE_LIB_SIGNAL_PROCESSING_LINEARKALMANFILTER_H
#define KORVANE_LIB_SIGNAL_PROCESSING_LINEARKALMANFILTER_H

#include "korvane_lib/signal_processing/KalmanFilter.h"
#include "korvane_lib/signal_processing/LinearDiscreteStochasticModel.h"

namespace korvane_lib {
namespace signal_processing {

/**
 * Kalman filter of a linear model. The filter keeps its own copy of the model:
 * later changes to the caller's model do not reach it.
 */
class LinearKalmanFilter : public KalmanFilter {
public:
    LinearKalmanFilter();
    explicit LinearKalmanFilter(const LinearDiscreteStochasticModel &model);
    /** Throws std::invalid_argument when P0 is not square of the size of x0. */
    LinearKalmanFilter(const LinearDiscreteStochasticModel &model, const Eigen::VectorXd &x0,
                       const Eigen::MatrixXd &P0);
    LinearKalmanFilter(const LinearKalmanFilter &other) = default;
    LinearKalmanFilter &operator=(const LinearKalmanFilter &other) = default;
    ~LinearKalmanFilter() = default;

    void setA(const Eigen::MatrixXd &A);
    void setB(const Eigen::MatrixXd &B);

    void referentialChange(const Eigen::MatrixXd &R, const Eigen::VectorXd &t) override;

    /** x := A x + B u, P := A P A^T + Q. */
    void prediction(const Eigen::VectorXd &u) override;

    /**
     * S := C P C^T + W, K := P C^T S^-1, x := x + K (y - C x), P := P - K C P.
     * A singular S is not detected; its non-finite inverse passes into the estimate.
     */
    void filtering(const Eigen::VectorXd &y) override;

private:
    /** Keeps the fixed-size copies below in step with the model. */
    void refreshFixedModel();

    LinearDiscreteStochasticModel model;
    // For a model of 4 states and 2 inputs (the trackers' constant-velocity
    // models): A, B and Q once more, side by side in the filter itself, for
    // the prediction of every cycle.
    bool fixedModel = false;
    Eigen::Matrix4d fixedA;
    Eigen::Matrix<double, 4, 2> fixedB;
    Eigen::Matrix4d fixedQ;
    // Scratch of the measurement update.
    Eigen::MatrixXd inverseS;
    Eigen::MatrixXd gainFactor;
    Eigen::VectorXd innovation;
};

} // namespace signal_processing
} // namespace korvane_lib

#endif
