/*
 * Checks the Kalman filter's reset, prediction, update and change of reference frame against
 * closed-form results, then runs the whole loop on a simulated track. The helpers build a
 * four-state model (two positions, two velocities) and small vectors and matrices, and the tests
 * start a filter from a state and covariance, apply a few steps and compare both afterwards. Exact
 * comparisons mark values that must not change at all, tolerances mark computed ones. Further
 * tests cover the independence of copies and the rejection of operands whose sizes do not fit.
 */
#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "korvane_lib/signal_processing/KalmanFilter.h"
#include "korvane_lib/signal_processing/LinearDiscreteStochasticModel.h"
#include "korvane_lib/signal_processing/LinearKalmanFilter.h"

using Eigen::MatrixXd;
using Eigen::VectorXd;
using korvane_lib::signal_processing::KalmanFilter;
using korvane_lib::signal_processing::LinearDiscreteStochasticModel;
using korvane_lib::signal_processing::LinearKalmanFilter;

namespace {

// Both the model and the expected values are derived from this step, so they stay consistent if it
// changes.
const double DT = 0.02;

// The trackers' shape: planar position and velocity, planar input, seen position.
LinearDiscreteStochasticModel constantVelocityModel(double w = 0.01, double q = 1e-4) {
    MatrixXd A = MatrixXd::Identity(4, 4);
    // Each position gains DT times its velocity: a velocity of 0.5 moves it by 0.01 per step.
    A(0, 2) = DT;
    A(1, 3) = DT;
    MatrixXd B = MatrixXd::Zero(4, 2);
    // The input acts as an acceleration held for one step: per unit it adds DT * DT / 2 = 0.0002
    // to the position and DT = 0.02 to the velocity.
    B(0, 0) = 0.5 * DT * DT;
    B(1, 1) = 0.5 * DT * DT;
    B(2, 0) = DT;
    B(3, 1) = DT;
    MatrixXd Q = q * MatrixXd::Identity(4, 4);
    // Only the positions are measured, so a velocity can be corrected only through its covariance
    // with a position.
    MatrixXd C = MatrixXd::Zero(2, 4);
    C(0, 0) = 1.0;
    C(1, 1) = 1.0;
    MatrixXd W = w * MatrixXd::Identity(2, 2);
    // The arguments share one type, so two swapped matrices would still compile; the order is A,
    // B, Q, C, W.
    return LinearDiscreteStochasticModel(A, B, Q, C, W);
}

VectorXd vec(std::initializer_list<double> values) {
    // This constructor only sets the size and leaves the entries uninitialised; the loop below
    // fills them all.
    VectorXd v(static_cast<Eigen::Index>(values.size()));
    Eigen::Index i = 0;
    for (double value : values) {
        v(i++) = value;
    }
    return v;
}

MatrixXd diag(std::initializer_list<double> values) {
    // The diagonal expression refers to the temporary vector, so the MatrixXd return type matters:
    // it forces a dense copy before that temporary is destroyed.
    return vec(values).asDiagonal();
}

// A size mismatch ends this helper only, before any entry is read out of range; the calling test
// carries on. Vectors can be passed too, as they convert to one-column matrices.
void expectMatrixNear(const MatrixXd &expected, const MatrixXd &actual, double tolerance) {
    ASSERT_EQ(expected.rows(), actual.rows());
    ASSERT_EQ(expected.cols(), actual.cols());
    for (Eigen::Index i = 0; i < expected.rows(); ++i) {
        for (Eigen::Index j = 0; j < expected.cols(); ++j) {
            EXPECT_NEAR(expected(i, j), actual(i, j), tolerance) << "at (" << i << ", " << j << ")";
        }
    }
}

} // namespace

// A reset replaces the covariance by a multiple of the identity, 1e7 times the largest entry:
// diag(1, 4, 9, 16) becomes 16e7 on the whole diagonal. The state must come through unchanged.
TEST(KalmanFilterReset, ScalesLargestEntryByTenMillionOnTheDiagonal) {
    struct Case {
        MatrixXd P;
        double expectedDiagonal;
    };
    MatrixXd withOffDiagonal = diag({2, 3});
    withOffDiagonal(0, 1) = 5; // the largest entry is signed and may sit off the diagonal
    withOffDiagonal(1, 0) = -7;
    const std::vector<Case> cases = {
        {10 * MatrixXd::Identity(4, 4), 1e8},
        {diag({1, 4, 9, 16}), 16e7},
        {MatrixXd::Zero(4, 4), 0.0},
        {withOffDiagonal, 5e7},
        // The zero off-diagonal entries are larger than the negative diagonal.
        {diag({-3, -1}), 0.0},
    };
    for (const Case &c : cases) {
        // The filter has no model here: a reset needs only the state and covariance.
        LinearKalmanFilter filter;
        // The length follows P because the cases have 4 or 2 states and resetFromState rejects a
        // state that does not fit its covariance.
        const VectorXd x = VectorXd::LinSpaced(c.P.rows(), 1.0, 2.0);
        filter.resetFromState(x, c.P);
        filter.reset();
        expectMatrixNear(c.expectedDiagonal * MatrixXd::Identity(c.P.rows(), c.P.cols()),
                         filter.getCovarianceMatrix(), 0.0);
        EXPECT_EQ(x, filter.getStateEstimative());
    }
}

TEST(KalmanFilterReset, ZeroCovarianceMakesTheNextUpdateChangeNothing) {
    // The measurement noise of 0.5 keeps C P C^T + W invertible although P is zero. The gain P C^T
    // (C P C^T + W)^-1 is then zero, so the residual (9, -12) moves nothing.
    LinearDiscreteStochasticModel model = constantVelocityModel(0.5);
    const VectorXd x = vec({1, 2, 3, 4});
    LinearKalmanFilter filter(model, x, MatrixXd::Zero(4, 4));
    filter.reset();
    filter.filtering(vec({10, -10}));
    EXPECT_EQ(x, filter.getStateEstimative());
    EXPECT_EQ(MatrixXd::Zero(4, 4), filter.getCovarianceMatrix());
}

TEST(KalmanFilterReset, EmptyCovarianceIsRejected) {
    LinearKalmanFilter filter;
    // With no covariance there is no largest entry to scale. The second filter shows that having a
    // model does not help, as it was given no covariance either.
    EXPECT_THROW(filter.reset(), std::logic_error);
    LinearDiscreteStochasticModel model = constantVelocityModel();
    LinearKalmanFilter withModel(model);
    EXPECT_THROW(withModel.resetFromObservation(vec({1, 2})), std::logic_error);
}

// The gain of an update right after a reset: the seen position is taken almost
// exactly, the unseen velocity keeps its value and its huge variance.
TEST(KalmanFilterUpdate, GainAfterResetMatchesClosedForm) {
    struct Case {
        double w;
        double y1;
        double y2;
    };
    const std::vector<Case> cases = {{1.0, 3.0, -4.0}, {0.01, 0.5, 0.25}, {1e4, -2.0, 7.0}};
    for (const Case &c : cases) {
        LinearDiscreteStochasticModel model = constantVelocityModel(c.w);
        // The reset turns the 10 on the diagonal into 10 * 1e7 = 1e8, the variance used in the
        // formulas below.
        LinearKalmanFilter filter(model, VectorXd::Zero(4), 10 * MatrixXd::Identity(4, 4));
        filter.reset();
        filter.filtering(vec({c.y1, c.y2}));

        // P and W are diagonal and C picks out single states, so each position has its own scalar
        // gain. For w = 1e4 it is 1e8 / 100010000, about 0.9999, and y1 = -2 gives x(0) of about
        // -1.9998.
        const double gain = 1e8 / (1e8 + c.w);
        const VectorXd &x = filter.getStateEstimative();
        EXPECT_NEAR(c.y1 * gain, x(0), 1e-12);
        EXPECT_NEAR(c.y2 * gain, x(1), 1e-12);
        // After the reset the velocities have no covariance with the positions, so their gain is
        // exactly zero and exact equality holds.
        EXPECT_EQ(0.0, x(2));
        EXPECT_EQ(0.0, x(3));
        const MatrixXd &P = filter.getCovarianceMatrix();
        // The updated variance (1 - gain) * 1e8 equals gain * w, about 9999 for w = 1e4. The
        // absolute 1e-7 in the tolerance covers the rounding left when two numbers near 1e8 are
        // subtracted.
        const double seenVariance = 1e8 * c.w / (1e8 + c.w);
        expectMatrixNear(seenVariance * MatrixXd::Identity(2, 2), P.topLeftCorner(2, 2),
                         1e-9 * seenVariance + 1e-7);
        expectMatrixNear(1e8 * MatrixXd::Identity(2, 2), P.bottomRightCorner(2, 2), 1e-6);
        expectMatrixNear(MatrixXd::Zero(2, 2), P.topRightCorner(2, 2), 1e-6);
    }
}

TEST(KalmanFilterUpdate, ResetFromObservationJumpsToTheSeenPosition) {
    LinearDiscreteStochasticModel model = constantVelocityModel(0.01);
    LinearKalmanFilter filter(model, vec({5, 5, 1, -1}), 10 * MatrixXd::Identity(4, 4));
    // The old position keeps a weight of about 0.01 / 1e8 = 1e-10, so the jump from 5 to -1 leaves
    // an error near 6e-10, well inside 1e-8. The velocities are not measured and must stay exactly
    // as they were.
    filter.resetFromObservation(vec({-1, 2}));
    const VectorXd &x = filter.getStateEstimative();
    EXPECT_NEAR(-1.0, x(0), 1e-8);
    EXPECT_NEAR(2.0, x(1), 1e-8);
    EXPECT_EQ(1.0, x(2));
    EXPECT_EQ(-1.0, x(3));
}

TEST(KalmanFilterPrediction, IdentityModelKeepsStateAndAddsProcessNoise) {
    const MatrixXd Q = diag({0.1, 0.2, 0.3, 0.4});
    LinearDiscreteStochasticModel model(MatrixXd::Identity(4, 4), MatrixXd::Ones(4, 2), Q,
                                        MatrixXd::Identity(2, 4), MatrixXd::Identity(2, 2));
    const VectorXd x = vec({1, -2, 3, -4});
    const MatrixXd P = diag({1, 2, 3, 4});
    LinearKalmanFilter filter(model, x, P);
    // B is all ones, so any input other than zero would move the state. With A as the identity, A
    // P A^T + Q is just P + Q, for example 1 + 0.1 in the first entry.
    filter.prediction(VectorXd::Zero(2));
    EXPECT_EQ(x, filter.getStateEstimative());
    expectMatrixNear(P + Q, filter.getCovarianceMatrix(), 1e-15);
}

TEST(KalmanFilterPrediction, ConstantVelocityStepMovesByVelocityAndInput) {
    LinearDiscreteStochasticModel model = constantVelocityModel();
    LinearKalmanFilter filter(model, vec({1, 2, 0.5, -1}), MatrixXd::Identity(4, 4));
    filter.prediction(vec({10, 0}));
    const VectorXd &x = filter.getStateEstimative();
    // Worked out: 1 + 0.5 * 0.02 + 0.5 * 0.0004 * 10 = 1 + 0.01 + 0.002 = 1.012.
    EXPECT_NEAR(1 + 0.5 * DT + 0.5 * DT * DT * 10, x(0), 1e-15);
    EXPECT_NEAR(2 - DT, x(1), 1e-15);
    EXPECT_NEAR(0.5 + 10 * DT, x(2), 1e-15);
    EXPECT_NEAR(-1.0, x(3), 1e-15);
}

TEST(KalmanFilterReferentialChange, IdentityKeepsAndRotationPreservesTrace) {
    LinearDiscreteStochasticModel model = constantVelocityModel();
    MatrixXd P = diag({1, 2, 3, 4});
    // The off-diagonal entry makes the sign and order of the rotation visible: the turn below
    // makes it -0.5 and the diagonal 2, 1, 4, 3.
    P(0, 1) = P(1, 0) = 0.5;
    const VectorXd x = vec({1, 0, 0, 2});
    LinearKalmanFilter filter(model, x, P);

    // The identity must leave the filter exactly as it was, because the rotation below starts from
    // the same x and P.
    filter.referentialChange(MatrixXd::Identity(4, 4), VectorXd::Zero(4));
    EXPECT_EQ(x, filter.getStateEstimative());
    EXPECT_EQ(P, filter.getCovarianceMatrix());

    // Turn the plane by 90 degrees (positions and velocities alike) and move it.
    MatrixXd R = MatrixXd::Zero(4, 4);
    R(0, 1) = -1;
    R(1, 0) = 1;
    R(2, 3) = -1;
    R(3, 2) = 1;
    // The position (1, 0) turns into (0, 1) and is then shifted to (0.5, 1.25). The velocity (0,
    // 2) turns into (-2, 0) and gets no shift, since moving the origin does not alter velocities.
    filter.referentialChange(R, vec({0.5, 0.25, 0, 0}));
    expectMatrixNear(vec({0.5, 1.25, -2, 0}), filter.getStateEstimative(), 1e-15);
    // R is orthogonal, so the sum of the variances stays 1 + 2 + 3 + 4 = 10.
    EXPECT_NEAR(P.trace(), filter.getCovarianceMatrix().trace(), 1e-12);
    expectMatrixNear(R * P * R.transpose(), filter.getCovarianceMatrix(), 1e-15);
}

TEST(KalmanFilterBase, PredictionAndFilteringOfTheBaseChangeNothing) {
    KalmanFilter base;
    base.resetFromState(vec({1, 2}), diag({3, 4}));
    // The arguments differ from the state, so a base step that did any work would show.
    base.predictionAndFiltering(vec({5, 6}), vec({7, 8}));
    EXPECT_EQ(vec({1, 2}), base.getStateEstimative());
    EXPECT_EQ(diag({3, 4}), base.getCovarianceMatrix());
}

TEST(KalmanFilterBase, PredictionAndFilteringEqualsTheTwoSteps) {
    LinearDiscreteStochasticModel model = constantVelocityModel(0.1, 0.01);
    LinearKalmanFilter combined(model, vec({0, 0, 1, 1}), 2 * MatrixXd::Identity(4, 4));
    // Copying gives both filters the same start. The comparison is exact, so the combined call has
    // to predict first and filter second, as the separate calls do.
    LinearKalmanFilter stepwise = combined;
    const VectorXd u = vec({0.3, -0.2});
    const VectorXd y = vec({0.1, 0.05});
    combined.predictionAndFiltering(u, y);
    stepwise.prediction(u);
    stepwise.filtering(y);
    EXPECT_EQ(stepwise.getStateEstimative(), combined.getStateEstimative());
    EXPECT_EQ(stepwise.getCovarianceMatrix(), combined.getCovarianceMatrix());
}

TEST(KalmanFilterCopies, EvolveIndependentlyOfSourceAndModel) {
    LinearDiscreteStochasticModel model = constantVelocityModel();
    LinearKalmanFilter source(model, vec({0, 0, 1, 0}), MatrixXd::Identity(4, 4));
    // Only the copy is stepped; if the two shared a state or covariance, the source would move as
    // well.
    LinearKalmanFilter copy(source);
    copy.prediction(VectorXd::Zero(2));
    copy.filtering(vec({1, 1}));
    EXPECT_EQ(vec({0, 0, 1, 0}), source.getStateEstimative());
    EXPECT_EQ(MatrixXd::Identity(4, 4), source.getCovarianceMatrix());

    // setA reaches only the filter it is called on, not the caller's model.
    LinearKalmanFilter other(model, vec({0, 0, 1, 0}), MatrixXd::Identity(4, 4));
    LinearKalmanFilter changed(model, vec({0, 0, 1, 0}), MatrixXd::Identity(4, 4));
    changed.setA(2 * MatrixXd::Identity(4, 4));
    changed.prediction(VectorXd::Zero(2));
    other.prediction(VectorXd::Zero(2));
    // With A = 2I the velocity doubles and no longer feeds the position, which stays 0. The other
    // filter still uses the original A and moves by DT.
    EXPECT_EQ(vec({0, 0, 2, 0}), changed.getStateEstimative());
    EXPECT_NEAR(DT, other.getStateEstimative()(0), 1e-15);
    EXPECT_EQ(1.0, model.getA()(0, 0));
    EXPECT_EQ(DT, model.getA()(0, 2));

    // Changing the caller's model after construction does not reach the filter.
    LinearKalmanFilter before(model, vec({0, 0, 1, 0}), MatrixXd::Identity(4, 4));
    // If the filter shared this model, the zeroed A would predict a position of 0 instead of DT.
    model.setA(MatrixXd::Zero(4, 4));
    before.prediction(VectorXd::Zero(2));
    EXPECT_NEAR(DT, before.getStateEstimative()(0), 1e-15);
}

// The prediction follows the filter's model through every change of A and B,
// also to and from sizes other than the trackers' 4 states and 2 inputs.
TEST(KalmanFilterPrediction, FollowsEveryChangeOfTheModel) {
    const LinearDiscreteStochasticModel model = constantVelocityModel();
    // This matrix is not symmetric, so mixing up A and its transpose would be noticed. It also
    // lacks the DT terms, so a prediction still using the old A gives a different result.
    MatrixXd turnedA = MatrixXd::Identity(4, 4);
    turnedA(0, 1) = 0.5;
    turnedA(2, 3) = -DT;
    MatrixXd wideB = MatrixXd::Zero(4, 3);
    wideB(0, 2) = 1.0;
    wideB(3, 0) = 2.0;
    struct Case {
        MatrixXd A;  // empty: left as it is
        MatrixXd B;  // empty: left as it is
        VectorXd u;
    };
    const std::vector<Case> cases = {
        {MatrixXd(), MatrixXd(), vec({0.3, -0.2})},
        {turnedA, MatrixXd(), vec({0.3, -0.2})},
        {MatrixXd(), 3.0 * MatrixXd::Ones(4, 2), vec({0.3, -0.2})},
        {turnedA, wideB, vec({1.0, 0.5, -2.0})},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Model copy and filter are both rebuilt for each case, so one case's changes do not reach
        // the next. The copy receives the same setters as the filter and supplies the expected
        // matrices.
        LinearDiscreteStochasticModel expected = model;
        LinearKalmanFilter filter(model, vec({1, 2, 3, 4}), MatrixXd::Identity(4, 4) * 2.0);
        if (cases[i].A.size() > 0) {
            filter.setA(cases[i].A);
            expected.setA(cases[i].A);
        }
        if (cases[i].B.size() > 0) {
            filter.setB(cases[i].B);
            expected.setB(cases[i].B);
        }
        filter.prediction(cases[i].u);
        // In the last case the first entry is 1 + 0.5 * 2 + 1.0 * (-2) = 0 and the fourth is 4 +
        // 2.0 * 1 = 6.
        const VectorXd x = expected.getA() * vec({1, 2, 3, 4}) + expected.getB() * cases[i].u;
        const MatrixXd P =
            expected.getA() * (MatrixXd::Identity(4, 4) * 2.0) * expected.getA().transpose() + expected.getQ();
        EXPECT_TRUE(filter.getStateEstimative().isApprox(x, 1e-12)) << "case " << i;
        EXPECT_TRUE(filter.getCovarianceMatrix().isApprox(P, 1e-12)) << "case " << i;
    }
    // Back to two inputs after three: the input of three no longer fits.
    LinearKalmanFilter filter(model, vec({1, 2, 3, 4}), MatrixXd::Identity(4, 4));
    filter.setB(wideB);
    EXPECT_THROW(filter.prediction(vec({1, 2})), std::invalid_argument);
    filter.setB(MatrixXd::Zero(4, 2));
    EXPECT_THROW(filter.prediction(vec({1, 2, 3})), std::invalid_argument);
    // B is zero now, so the input has no effect and the position is 1 + 3 * 0.02 = 1.06. That also
    // shows that the two rejected calls did not move the state.
    filter.prediction(vec({1, 2}));
    EXPECT_NEAR(1.0 + 3.0 * DT, filter.getStateEstimative()(0), 1e-15);
}

TEST(KalmanFilterMisuse, OperandsOfWrongSizeAreRejectedUnchanged) {
    LinearDiscreteStochasticModel model = constantVelocityModel();
    const VectorXd x = vec({1, 2, 3, 4});
    const MatrixXd P = MatrixXd::Identity(4, 4);
    LinearKalmanFilter filter(model, x, P);
    // The model takes 2 inputs and 2 measurements; a vector as long as the state is no valid
    // measurement.
    EXPECT_THROW(filter.prediction(VectorXd::Zero(3)), std::invalid_argument);
    EXPECT_THROW(filter.filtering(VectorXd::Zero(4)), std::invalid_argument);
    // These operands fit each other but not the four-entry state, so a check of one against the
    // other would not be enough.
    EXPECT_THROW(filter.referentialChange(MatrixXd::Identity(2, 2), VectorXd::Zero(2)),
                 std::invalid_argument);
    EXPECT_THROW(filter.referentialChange(MatrixXd::Identity(4, 4), VectorXd::Zero(3)),
                 std::invalid_argument);
    EXPECT_THROW(filter.resetFromState(VectorXd::Zero(3), MatrixXd::Identity(4, 4)),
                 std::invalid_argument);
    EXPECT_THROW(LinearKalmanFilter(model, VectorXd::Zero(4), MatrixXd::Identity(4, 3)),
                 std::invalid_argument);
    // Sizes must be checked before anything is written: after all the rejected calls the filter
    // still holds its starting values.
    EXPECT_EQ(x, filter.getStateEstimative());
    EXPECT_EQ(P, filter.getCovarianceMatrix());

    // A model whose matrices do not fit the state.
    LinearDiscreteStochasticModel bad = constantVelocityModel();
    bad.setQ(MatrixXd::Identity(3, 3));
    bad.setW(MatrixXd::Identity(3, 3));
    // Construction accepts the unfitting noise matrices; the mismatch surfaces on use, Q in the
    // prediction and W in the update.
    LinearKalmanFilter badFilter(bad, x, P);
    EXPECT_THROW(badFilter.prediction(VectorXd::Zero(2)), std::invalid_argument);
    EXPECT_THROW(badFilter.filtering(VectorXd::Zero(2)), std::invalid_argument);
}

// Noise-free measurements of an object moving at constant velocity: the
// estimate, started from nothing, converges to the true position and velocity.
TEST(KalmanFilterProperty, ConvergesOnNoiseFreeConstantVelocityTrack) {
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<double> position(-10.0, 10.0);
    std::uniform_real_distribution<double> velocity(-2.0, 2.0);
    for (int trial = 0; trial < 10; ++trial) {
        // A braced list is evaluated left to right, so the random draws go to positions and
        // velocities in a fixed order.
        const VectorXd truth0 = vec({position(random), position(random), velocity(random),
                                     velocity(random)});
        LinearDiscreteStochasticModel model = constantVelocityModel(0.01, 1e-4);
        LinearKalmanFilter filter(model, VectorXd::Zero(4), 10 * MatrixXd::Identity(4, 4));
        VectorXd truth = truth0;
        bool first = true;
        for (int step = 0; step < 1000; ++step) {
            // The truth moves before the filter predicts and with the same DT, so prediction and
            // measurement refer to the same moment.
            truth(0) += truth(2) * DT;
            truth(1) += truth(3) * DT;
            filter.prediction(VectorXd::Zero(2));
            if (first) {
                // The first measurement all but replaces the guess at the origin; later ones are
                // weighted against the prediction.
                filter.resetFromObservation(truth.head(2));
                first = false;
            } else {
                filter.filtering(truth.head(2));
            }
        }
        const VectorXd &x = filter.getStateEstimative();
        EXPECT_NEAR(truth(0), x(0), 1e-6) << "trial " << trial;
        EXPECT_NEAR(truth(1), x(1), 1e-6) << "trial " << trial;
        // The velocities are inferred from successive positions through the covariance that each
        // prediction builds up, and are held to a looser tolerance.
        EXPECT_NEAR(truth(2), x(2), 1e-4) << "trial " << trial;
        EXPECT_NEAR(truth(3), x(3), 1e-4) << "trial " << trial;
        // The covariance stays symmetric positive semi-definite enough to be used.
        EXPECT_GT(filter.getCovarianceMatrix().diagonal().minCoeff(), 0.0);
    }
}
