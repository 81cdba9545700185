/*
 * Runs the prediction and measurement steps of a Kalman filter on the inherited estimate x and P,
 * using a model held by value. Each step has a fixed-size path for 4 states with 2 inputs or 2
 * observations, and a general path that works through member scratch matrices. Sizes are checked
 * before x or P is written, so a rejected call leaves the estimate as it was.
 */
#include "korvane_lib/signal_processing/LinearKalmanFilter.h"

#include <sstream>
#include <stdexcept>

namespace korvane_lib {
namespace signal_processing {

namespace {

void requireSize(const char *operation, const char *name, const Eigen::MatrixXd &matrix,
                 Eigen::Index rows, Eigen::Index cols) {
    // For 4 states and 3 observations, a 2x4 C gives "LinearKalmanFilter::filtering: C is 2x4,
    // expected 3x4".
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
        // With S = [4 2; 2 3] the determinant is 8 and the inverse is [0.375 -0.25; -0.25 0.5].
        // The output must be a different matrix from S, whose entries are still read after the
        // first result is written.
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
    // Only the model is set up here; x and P stay empty until resetFromState gives them their
    // sizes.
    refreshFixedModel();
}

LinearKalmanFilter::LinearKalmanFilter(const LinearDiscreteStochasticModel &model,
                                       const Eigen::VectorXd &x0, const Eigen::MatrixXd &P0)
    : model(model) {
    refreshFixedModel();
    resetFromState(x0, P0);
}

void LinearKalmanFilter::setA(const Eigen::MatrixXd &A) {
    model.setA(A);
    // Must follow the change of the model: prediction reads fixedA on its fast path and would
    // otherwise go on with the old matrix.
    refreshFixedModel();
}

void LinearKalmanFilter::setB(const Eigen::MatrixXd &B) {
    model.setB(B);
    refreshFixedModel();
}

void LinearKalmanFilter::refreshFixedModel() {
    const Eigen::MatrixXd &A = model.getA();
    const Eigen::MatrixXd &B = model.getB();
    const Eigen::MatrixXd &Q = model.getQ();
    // When a size stops matching, the old copies stay in place but are not read, because
    // prediction tests this flag first.
    fixedModel = A.rows() == 4 && A.cols() == 4 && B.rows() == 4 && B.cols() == 2 && Q.rows() == 4 &&
                 Q.cols() == 4;
    if (fixedModel) {
        fixedA = A;
        fixedB = B;
        fixedQ = Q;
    }
}

void LinearKalmanFilter::referentialChange(const Eigen::MatrixXd &R, const Eigen::VectorXd &t) {
    KalmanFilter::referentialChange(R, t);
}

void LinearKalmanFilter::prediction(const Eigen::VectorXd &u) {
    checkEstimate("prediction");
    // The flag covers only the model, so x and u are tested here; P is then 4x4 because
    // checkEstimate has passed. The maps below read raw storage and check no sizes themselves.
    if (fixedModel && x.size() == 4 && u.size() == 2) {
        // The trackers' constant-velocity filters: the same steps in fixed-size
        // arithmetic on the estimate in place, from the filter's own copies of
        // the model (whose sizes are those the checks below require).
        Eigen::Map<Eigen::Vector4d> state(x.data());
        Eigen::Map<Eigen::Matrix4d> covariance(P.data());
        // Evaluated into a local first, since each new entry may depend on several old entries of
        // the state.
        const Eigen::Vector4d nextState = fixedA * state + fixedB * Eigen::Map<const Eigen::Vector2d>(u.data());
        const Eigen::Matrix4d moved = fixedA * covariance;
        const Eigen::Matrix4d nextCovariance = moved * fixedA.transpose() + fixedQ;
        state = nextState;
        covariance = nextCovariance;
        return;
    }
    const Eigen::MatrixXd &A = model.getA();
    const Eigen::MatrixXd &B = model.getB();
    const Eigen::MatrixXd &Q = model.getQ();
    const Eigen::Index n = x.size();
    requireSize("prediction", "A", A, n, n);
    requireSize("prediction", "B", B, n, u.size());
    requireSize("prediction", "Q", Q, n, n);

    // noalias is valid because the result goes to scratch and not to x. The swap then exchanges
    // the buffers, so the old one serves as scratch next time.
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
    // The observation sets p, so C and W have to fit y as well as the state.
    requireSize("filtering", "C", C, p, n);
    requireSize("filtering", "W", W, p, p);

    if (n == 4 && p == 2) {
        // A tracker's position sighting, in fixed-size arithmetic as in prediction.
        const Eigen::Map<const Eigen::Matrix<double, 2, 4>> c(C.data());
        Eigen::Map<Eigen::Vector4d> state(x.data());
        Eigen::Map<Eigen::Matrix4d> covariance(P.data());
        // S and K get their sizes before they are mapped, because a resize may move their storage
        // and leave a map dangling.
        S.resize(2, 2);
        K.resize(4, 2);
        Eigen::Map<Eigen::Matrix2d> s(S.data());
        Eigen::Map<Eigen::Matrix<double, 4, 2>> gain(K.data());
        const Eigen::Matrix<double, 2, 4> observed = c * covariance;
        s = observed * c.transpose() + Eigen::Map<const Eigen::Matrix2d>(W.data());
        const double determinant = s(0, 0) * s(1, 1) - s(0, 1) * s(1, 0);
        Eigen::Matrix2d inverse;
        inverse(0, 0) = s(1, 1) / determinant;
        inverse(0, 1) = -s(0, 1) / determinant;
        inverse(1, 0) = -s(1, 0) / determinant;
        inverse(1, 1) = s(0, 0) / determinant;
        // Computed separately instead of as the transpose of observed, so it does not rely on P
        // being exactly symmetric.
        const Eigen::Matrix<double, 4, 2> factor = covariance * c.transpose();
        gain = factor * inverse;
        // The residual needs the predicted state, so it is taken before the gain is applied.
        const Eigen::Vector2d residual = Eigen::Map<const Eigen::Vector2d>(y.data()) - c * state;
        state += gain * residual;
        // Held in its own matrix because it is built from the covariance that the next line
        // changes.
        const Eigen::Matrix4d correction = (gain * c) * covariance;
        covariance -= correction;
        return;
    }
    // One-dimensional example: P = 4, C = 1, W = 1 give S = 5 and K = 0.8; with x = 10 and y = 15
    // the state becomes 14 and P becomes 4 - 3.2 = 0.8.
    product.noalias() = C * P;
    S.noalias() = product * C.transpose();
    S += W;
    invert(S, inverseS);
    gainFactor.noalias() = P * C.transpose();
    K.noalias() = gainFactor * inverseS;
    innovation = y;
    innovation.noalias() -= C * x;
    x.noalias() += K * innovation;
    // gainFactor held P C^T until K was formed; from here it is reused for K C.
    gainFactor.noalias() = K * C;
    nextP.noalias() = gainFactor * P;
    P -= nextP;
}

} // namespace signal_processing
} // namespace korvane_lib
