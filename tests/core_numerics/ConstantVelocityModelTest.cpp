#include <cmath>

#include <gtest/gtest.h>

#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/signal_processing/ConstantVelocityModel.h"
#include "korvane_lib/signal_processing/LinearKalmanFilter.h"

using Eigen::MatrixXd;
using Eigen::VectorXd;
using korvane_lib::math::Pose2D;
using korvane_lib::signal_processing::ConstantVelocityModel;
using korvane_lib::signal_processing::LinearDiscreteStochasticModel;
using korvane_lib::signal_processing::LinearKalmanFilter;

TEST(ConstantVelocityModelTest, MatricesIntegrateVelocityAndAccelerationOverOneStep) {
    const double dt = 0.02;
    LinearDiscreteStochasticModel model = ConstantVelocityModel::create(dt, 1000.0, 0.8);

    // One step from (1, 2) at (3, -4) m/s under an acceleration of (5, 6) m/s^2.
    VectorXd x(4);
    x << 1.0, 2.0, 3.0, -4.0;
    VectorXd u(2);
    u << 5.0, 6.0;
    const VectorXd next = model.getA() * x + model.getB() * u;
    EXPECT_NEAR(next(0), 1.0 + 3.0 * dt + 0.5 * 5.0 * dt * dt, 1e-12);
    EXPECT_NEAR(next(1), 2.0 - 4.0 * dt + 0.5 * 6.0 * dt * dt, 1e-12);
    EXPECT_NEAR(next(2), 3.0 + 5.0 * dt, 1e-12);
    EXPECT_NEAR(next(3), -4.0 + 6.0 * dt, 1e-12);

    const VectorXd seen = model.getC() * x;
    ASSERT_EQ(seen.size(), 2);
    EXPECT_DOUBLE_EQ(seen(0), 1.0);
    EXPECT_DOUBLE_EQ(seen(1), 2.0);

    // The process noise is the acceleration noise carried through B; the
    // observation noise is the same on both coordinates and uncorrelated.
    const MatrixXd& B = model.getB();
    EXPECT_TRUE(model.getQ().isApprox(1000.0 * B * B.transpose()));
    EXPECT_TRUE(model.getW().isApprox(0.8 * MatrixXd::Identity(2, 2)));
}

TEST(ConstantVelocityModelTest, FrameChangeRotatesBackThenSubtractsTheStep) {
    LinearKalmanFilter filter(ConstantVelocityModel::create(0.02, 1000.0, 0.4));
    VectorXd x0(4);
    x0 << 2.0, 0.0, 1.0, 0.0;
    filter.resetFromState(x0, MatrixXd::Identity(4, 4));

    // A quarter turn to the left and a step of (0.1, 0.2): the point ahead
    // is now to the right, and so is its velocity.
    ConstantVelocityModel::changeFrame(filter, Pose2D(M_PI / 2.0, 0.1, 0.2));
    const VectorXd& x = filter.getStateEstimative();
    EXPECT_NEAR(x(0), -0.1, 1e-12);
    EXPECT_NEAR(x(1), -2.0 - 0.2, 1e-12);
    EXPECT_NEAR(x(2), 0.0, 1e-12);
    EXPECT_NEAR(x(3), -1.0, 1e-12);

    // No movement leaves the estimate as it was.
    const VectorXd before = filter.getStateEstimative();
    ConstantVelocityModel::changeFrame(filter, Pose2D());
    EXPECT_TRUE(filter.getStateEstimative().isApprox(before));
}
