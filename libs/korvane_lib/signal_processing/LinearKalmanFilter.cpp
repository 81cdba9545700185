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

// The inverse of a square matrix: written out for the sizes of the trackers'
// observations (1 and 2), which then need no decomposition and no allocation;
// Eigen's LU with partial pivoting otherwise. A singular matrix gives
// non-finite entries either way.
void invert(const Eigen::MatrixXd &S, Eigen::MatrixXd &inverse) {
    if (S.rows() == 1) {
        inverse.resize(1, 1);
        inverse(0, 0) = 1.0 / S(0, 0);
    } else if (S.rows() == 2) {
        const double determinant = S(0, 0) * S(1, 1) - S(0, 1) * S(1, 0);
        inverse.resize(2, 2);
        inverse(0, 0) = S(1, 1) / determinant;
        inverse(0, 1) = -S(0, 1) / determinant;
        inverse(1, 0) = -S(1, 0) / determinant;
        inverse(1, 1) = S(0, 0) / determinant;
    } else {
        inverse = S.inverse();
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

    nextX.noalias() = A * x;
    nextX.noalias() += B * u;
    x.swap(nextX);
    product.noalias() = A * P;
    nextP.noalias() = product * A.transpose();
    nextP += Q;
    P.swap(nextP);
}

void LinearKalmanFilter::filtering(const Eigen::VectorXd &y) {
    checkEstimate("filtering");
    const Eigen::MatrixXd &C = model.getC();
    const Eigen::MatrixXd &W = model.getW();
    const Eigen::Index n = x.size();
    const Eigen::Index p = y.size();
    requireSize("filtering", "C", C, p, n);
    requireSize("filtering", "W", W, p, p);

    product.noalias() = C * P;
    S.noalias() = product * C.transpose();
    S += W;
    invert(S, inverseS);
    gainFactor.noalias() = P * C.transpose();
    K.noalias() = gainFactor * inverseS;
    innovation = y;
    innovation.noalias() -= C * x;
    x.noalias() += K * innovation;
    gainFactor.noalias() = K * C;
    nextP.noalias() = gainFactor * P;
    P -= nextP;
}

} // namespace signal_processing
} // namespace korvane_lib
