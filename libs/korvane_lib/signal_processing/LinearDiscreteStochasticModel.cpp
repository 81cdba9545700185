/*
 * Stores the matrices of a linear system and hands them out by reference. No sizes are compared
 * here, so a model can be empty or inconsistent; LinearKalmanFilter checks what it uses at each
 * prediction and filtering.
 */
#include "korvane_lib/signal_processing/LinearDiscreteStochasticModel.h"

#include <utility>

namespace korvane_lib {
namespace signal_processing {

LinearDiscreteStochasticModel::LinearDiscreteStochasticModel() = default;

LinearDiscreteStochasticModel::LinearDiscreteStochasticModel(const Eigen::MatrixXd &A,
                                                             const Eigen::MatrixXd &B,
                                                             const Eigen::MatrixXd &Q,
                                                             const Eigen::MatrixXd &C,
                                                             const Eigen::MatrixXd &W)
    : A(A), B(B), Q(Q), C(C), W(W) {
}

// The getters return the member itself, so a write through the reference changes this model, while
// copies taken earlier keep their old entries.
Eigen::MatrixXd &LinearDiscreteStochasticModel::getA() { return A; }
Eigen::MatrixXd &LinearDiscreteStochasticModel::getB() { return B; }
Eigen::MatrixXd &LinearDiscreteStochasticModel::getC() { return C; }
Eigen::MatrixXd &LinearDiscreteStochasticModel::getQ() { return Q; }
Eigen::MatrixXd &LinearDiscreteStochasticModel::getW() { return W; }

// Taking the argument by value and moving it in means a temporary is stored without copying its
// entries.
void LinearDiscreteStochasticModel::setA(Eigen::MatrixXd A) { this->A = std::move(A); }
void LinearDiscreteStochasticModel::setB(Eigen::MatrixXd B) { this->B = std::move(B); }
void LinearDiscreteStochasticModel::setC(Eigen::MatrixXd C) { this->C = std::move(C); }
void LinearDiscreteStochasticModel::setQ(Eigen::MatrixXd Q) { this->Q = std::move(Q); }
void LinearDiscreteStochasticModel::setW(Eigen::MatrixXd W) { this->W = std::move(W); }

} // namespace signal_processing
} // namespace korvane_lib
