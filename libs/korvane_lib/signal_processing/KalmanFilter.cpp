/*
 * Holds a state x with its covariance P, and provides the frame change, the resets and direct
 * access to both. prediction and filtering have empty bodies here, and the combined calls only fix
 * the order in which they run. P must be square with the size of x; resetFromState and
 * referentialChange check this before they write, so a failed check leaves the estimate as it was.
 */
#include "korvane_lib/signal_processing/KalmanFilter.h"

#include <sstream>
#include <stdexcept>

namespace korvane_lib {
namespace signal_processing {

namespace {

std::string sizeOf(Eigen::Index rows, Eigen::Index cols) {
    std::ostringstream text;
    text << rows << "x" << cols;
    return text.str();
}

} // namespace

// The getters hand out writable references, so x and P can be resized apart from each other; the
// operation name tells which call found the mismatch.
void KalmanFilter::checkEstimate(const char *operation) const {
    if (P.rows() != x.size() || P.cols() != x.size()) {
        throw std::invalid_argument(std::string("KalmanFilter::") + operation + ": covariance is " +
                                    sizeOf(P.rows(), P.cols()) + " but the state has " +
                                    std::to_string(x.size()) + " entries");
    }
}

void KalmanFilter::referentialChange(const Eigen::MatrixXd &R, const Eigen::VectorXd &t) {
    checkEstimate("referentialChange");
    const Eigen::Index n = x.size();
    if (R.rows() != n || R.cols() != n || t.size() != n) {
        throw std::invalid_argument("KalmanFilter::referentialChange: rotation " +
                                    sizeOf(R.rows(), R.cols()) + " and translation of " +
                                    std::to_string(t.size()) + " entries do not fit a state of " +
                                    std::to_string(n) + " entries");
    }
    // noalias needs a target distinct from its operands, so results go to scratch members.
    // Swapping then exchanges buffers instead of copying, which means a pointer from x.data() or
    // P.data() must not be kept across this call.
    nextX.noalias() = R * x;
    nextX += t;
    x.swap(nextX);
    product.noalias() = R * P;
    nextP.noalias() = product * R.transpose();
    P.swap(nextP);
}

void KalmanFilter::prediction(const Eigen::VectorXd &) {
}

void KalmanFilter::filtering(const Eigen::VectorXd &) {
}

void KalmanFilter::predictionAndFiltering(const Eigen::VectorXd &u, const Eigen::VectorXd &y) {
    prediction(u);
    filtering(y);
}

void KalmanFilter::reset() {
    if (P.size() == 0) {
        throw std::logic_error("KalmanFilter::reset: the covariance is empty; "
                               "set a state and covariance (resetFromState) first");
    }
    // Read before the loop overwrites P. A diagonal of 0.5 and 2 with smaller cross terms becomes
    // 2e7 twice, with zeros elsewhere. Repeated calls compound the factor, an all-zero P stays
    // zero, and x is kept.
    const double largest = P.maxCoeff();
    const Eigen::Index rows = P.rows();
    const Eigen::Index cols = P.cols();
    for (Eigen::Index i = 0; i < rows; ++i) {
        for (Eigen::Index j = 0; j < cols; ++j) {
            P(i, j) = (i == j) ? 1e7 * largest : 0.0;
        }
    }
}

void KalmanFilter::resetFromObservation(const Eigen::VectorXd &y) {
    // The covariance is widened first, so that y is applied against an uncertain state.
    reset();
    filtering(y);
}

void KalmanFilter::resetFromState(const Eigen::VectorXd &x0, const Eigen::MatrixXd &P0) {
    // An empty state with a 0x0 covariance passes this check; a later reset then throws.
    if (P0.rows() != x0.size() || P0.cols() != x0.size()) {
        throw std::invalid_argument("KalmanFilter::resetFromState: covariance is " +
                                    sizeOf(P0.rows(), P0.cols()) + " but the state has " +
                                    std::to_string(x0.size()) + " entries");
    }
    x = x0;
    P = P0;
}

Eigen::VectorXd &KalmanFilter::getStateEstimative() {
    return x;
}

Eigen::MatrixXd &KalmanFilter::getCovarianceMatrix() {
    return P;
}

} // namespace signal_processing
} // namespace korvane_lib
