#ifndef KORVANE_LIB_SIGNAL_PROCESSING_LINEARDISCRETESTOCHASTICMODEL_H
#define KORVANE_LIB_SIGNAL_PROCESSING_LINEARDISCRETESTOCHASTICMODEL_H

#include <Eigen/Dense>

namespace korvane_lib {
namespace signal_processing {

/**
 * The five matrices of a linear discrete-time stochastic system:
 *   x(k+1) = A x(k) + B u(k) + process noise of covariance Q
 *   y(k)   = C x(k) + observation noise of covariance W
 * Sizes follow from the matrices themselves (n states, m inputs, p observations).
 */
class LinearDiscreteStochasticModel {
public:
    LinearDiscreteStochasticModel();
    LinearDiscreteStochasticModel(const Eigen::MatrixXd &A, const Eigen::MatrixXd &B,
                                  const Eigen::MatrixXd &Q, const Eigen::MatrixXd &C,
                                  const Eigen::MatrixXd &W);
    LinearDiscreteStochasticModel(const LinearDiscreteStochasticModel &other) = default;
    LinearDiscreteStochasticModel &operator=(const LinearDiscreteStochasticModel &other) = default;
    ~LinearDiscreteStochasticModel() = default;

    Eigen::MatrixXd &getA();
    Eigen::MatrixXd &getB();
    Eigen::MatrixXd &getC();
    Eigen::MatrixXd &getQ();
    Eigen::MatrixXd &getW();

    void setA(Eigen::MatrixXd A);
    void setB(Eigen::MatrixXd B);
    void setC(Eigen::MatrixXd C);
    void setQ(Eigen::MatrixXd Q);
    void setW(Eigen::MatrixXd W);

private:
    Eigen::MatrixXd A; // state transition, n x n
    Eigen::MatrixXd B; // input, n x m
    Eigen::MatrixXd Q; // process noise covariance, n x n
    Eigen::MatrixXd C; // observation, p x n
    Eigen::MatrixXd W; // observation noise covariance, p x p
};

} // namespace signal_processing
} // namespace korvane_lib

#endif
