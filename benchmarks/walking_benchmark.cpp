// Cost of the walk engine in the control cycle: one update (the pendulum, the
// foot profiles, the leg inverse kinematics and the arm swing) while walking,
// and, for comparison, the inverse kinematics of both legs alone.
#include <benchmark/benchmark.h>

#include "control/walking/InverseKinematics.h"
#include "control/walking/OmnidirectionalWalkZMP.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "korvane_lib/math/Pose2D.h"
#include "representations/NaoJoints.h"

using control::walking::InverseKinematics;
using control::walking::OmnidirectionalWalkZMP;
using control::walking::OmnidirectionalWalkZMPParams;
using control::walking::RobotPhysicalParameters;

namespace {

void BM_WalkUpdate(benchmark::State& state) {
    const RobotPhysicalParameters robot = RobotPhysicalParameters::getNaoPhysicalParameters();
    InverseKinematics ik(robot);
    const OmnidirectionalWalkZMPParams params(0.2, 0.325, 0.02, 0.2, 0.055, 0.5);
    OmnidirectionalWalkZMP walk(params, robot, &ik);
    walk.setDesiredVelocity(korvane_lib::math::Pose2D(0.3, 0.4, 0.1));
    walk.restart();
    representations::NaoJoints joints;
    for (auto _ : state) {
        // One control cycle; a new step is planned every tenth call.
        walk.update(0.02, joints);
        benchmark::DoNotOptimize(joints);
    }
}
BENCHMARK(BM_WalkUpdate);

void BM_LegInverseKinematics(benchmark::State& state) {
    const InverseKinematics ik(RobotPhysicalParameters::getNaoPhysicalParameters());
    representations::NaoJoints joints;
    double x = 0.0;
    for (auto _ : state) {
        x = x > 0.05 ? -0.05 : x + 0.001;
        ik.computeJointsTargets(x, 0.06, 0.32, 0.1, -x, -0.05, 0.31, -0.1, joints);
        benchmark::DoNotOptimize(joints);
    }
}
BENCHMARK(BM_LegInverseKinematics);

} // namespace

BENCHMARK_MAIN();
