// Costs of the per-cycle numerics: one Kalman tracker step (the ball and
// player trackers run one per tracked object each cycle) and one point
// location in a formation-sized triangulation (decision making runs one per
// cycle).
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "korvane_lib/geometry/DelaunayTriangulation.h"
#include "korvane_lib/signal_processing/LinearDiscreteStochasticModel.h"
#include "korvane_lib/signal_processing/LinearKalmanFilter.h"

using Eigen::MatrixXd;
using Eigen::VectorXd;
using korvane_lib::geometry::DelaunayTriangulation;
using korvane_lib::geometry::Triangle;
using korvane_lib::geometry::Vector2D;
using korvane_lib::signal_processing::LinearDiscreteStochasticModel;
using korvane_lib::signal_processing::LinearKalmanFilter;

namespace {

// Constant-velocity ball model: state (x, y, vx, vy), input (ax, ay), seen (x, y).
LinearKalmanFilter ballTracker() {
    const double dt = 0.02;
    MatrixXd A = MatrixXd::Identity(4, 4);
    A(0, 2) = dt;
    A(1, 3) = dt;
    MatrixXd B = MatrixXd::Zero(4, 2);
    B(0, 0) = 0.5 * dt * dt;
    B(1, 1) = 0.5 * dt * dt;
    B(2, 0) = dt;
    B(3, 1) = dt;
    MatrixXd Q = 1e-4 * MatrixXd::Identity(4, 4);
    MatrixXd C = MatrixXd::Zero(2, 4);
    C(0, 0) = 1;
    C(1, 1) = 1;
    MatrixXd W = 0.01 * MatrixXd::Identity(2, 2);
    LinearDiscreteStochasticModel model(A, B, Q, C, W);
    return LinearKalmanFilter(model, VectorXd::Zero(4), 10 * MatrixXd::Identity(4, 4));
}

void BM_KalmanPredictUpdate(benchmark::State &state) {
    LinearKalmanFilter filter = ballTracker();
    const VectorXd u = VectorXd::Zero(2);
    VectorXd y(2);
    double t = 0;
    for (auto _ : state) {
        t += 0.02;
        y(0) = 1.0 + 0.5 * t;
        y(1) = -2.0 + 0.3 * t;
        filter.prediction(u);
        filter.filtering(y);
        benchmark::DoNotOptimize(filter.getStateEstimative().data());
        if (t > 1000) {
            t = 0;
            filter.resetFromState(VectorXd::Zero(4), 10 * MatrixXd::Identity(4, 4));
        }
    }
}
BENCHMARK(BM_KalmanPredictUpdate);

void BM_TriangulationPointLocation(benchmark::State &state) {
    // 100 sample ball positions spread over a 30 m by 20 m field.
    std::mt19937 random(12345u);
    std::uniform_real_distribution<double> x(-15.0, 15.0);
    std::uniform_real_distribution<double> y(-10.0, 10.0);
    std::vector<Vector2D> samples;
    for (int i = 0; i < 100; ++i) {
        samples.emplace_back(x(random), y(random));
    }
    DelaunayTriangulation triangulation;
    triangulation.addVertices(samples);
    triangulation.compute();
    if (triangulation.triangles.empty()) {
        state.SkipWithError("triangulation failed");
        return;
    }
    std::vector<Vector2D> queries;
    for (int i = 0; i < 1024; ++i) {
        queries.emplace_back(x(random) * 0.8, y(random) * 0.8);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        Triangle *found = triangulation.findTriangleContains(queries[next]);
        benchmark::DoNotOptimize(found);
        next = (next + 1) & 1023;
    }
    state.counters["triangles"] = static_cast<double>(triangulation.triangles.size());
}
BENCHMARK(BM_TriangulationPointLocation);

} // namespace

BENCHMARK_MAIN();
