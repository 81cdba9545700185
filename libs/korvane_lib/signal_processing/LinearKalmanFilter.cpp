#include "korvane_lib/signal_processing/LinearKalmanFilter.h"

#include <sstream>
#include <stdexcept>

namespace korvane_lib {
namespace signal_processing {

namespace {

void requireSize(const char *operation, const char *name, const Eigen::MatrixXd &matrix,
                 Eigen::Index rows, Eigen::Index cols) {
    if (matrix.rows() != rows || matrix.cols() != cols) {
        std::ostringstream text;
        text << "LinearKalmanFilter::" << operation << ": " << name << " is " << matrix.rows()
             << "x" << matrix.cols() << ", expected " << rows << "x" << cols;
        throw std::invalid_argument(text.str());
    }
}

} // namespace

LinearKalmanFilter::LinearKalmanFilter() = default;

LinearKalmanFilter::LinearKalmanFilter(const LinearDiscreteStochasticModel &model) : model(model) {
}

LinearKalmanFilter::LinearKalmanFilter(const LinearDiscreteStochasticModel &model,
                                       const Eigen::VectorXd &x0, const Eigen::MatrixXd &P0)
    : model(model) {
    resetFromState(x0, P0);
}

void LinearKalmanFilter::setA(const Eigen::MatrixXd &A) {
    model.setA(A);
}

void LinearKalmanFilter::setB(const Eigen::MatrixXd &B) {
    model.setB(B);
}

void LinearKalmanFilter::referentialChange(const Eigen::MatrixXd &R, const Eigen::VectorXd &t) {
    KalmanFilter::referentialChange(R, t);
}

void LinearKalmanFilter::prediction(const Eigen::VectorXd &u) {
    checkEstimate("prediction");
    const Eigen::MatrixXd &A = model.getA();
    const Eigen::MatrixXd &B = model.getB();
    const Eigen::MatrixXd &Q = model.getQ();
    const Eigen::Index n = x.size();
    requireSize("prediction", "A", A, n, n);
    requireSize("prediction", "B", B, n, u.size());
    requireSize("prediction", "Q", Q, n, n);

    Eigen::VectorXd newX = (A * x) + (B * u);
    Eigen::MatrixXd newP = ((A * P) * A.transpose()) + Q;
    x = newX;
    P = newP;
}

void LinearKalmanFilter::filtering(const Eigen::VectorXd &y) {
    checkEstimate("filtering");
    const Eigen::MatrixXd &C = model.getC();
    const Eigen::MatrixXd &W = model.getW();
    const Eigen::Index n = x.size();
    const Eigen::Index p = y.size();
    requireSize("filtering", "C", C, p, n);
    requireSize("filtering", "W", W, p, p);

    S = ((C * P) * C.transpose()) + W;
    // Eigen's inverse of a dynamic-size matrix: LU with partial pivoting.
    K = (P * C.transpose()) * S.inverse();
    Eigen::VectorXd newX = x + K * (y - C * x);
    Eigen::MatrixXd newP = P - ((K * C) * P);
    x = newX;
    P = newP;
}

} // namespace signal_processing
} // namespace korvane_lib
