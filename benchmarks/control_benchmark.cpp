// Cost of one motion-control cycle (state machine, engine and servo) while
// walking, while playing a keyframe motion and while standing without a request.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>
#include <boost/property_tree/ptree.hpp>

#include "control/ControlImpl.h"
#include "control/KeyframeRequest.h"
#include "control/WalkRequest.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "decision_making/DecisionMaking.h"
#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"
#include "perception/PerceptorFactory.h"
#include "utils/configure_tree/JsonFileReader.h"
#include "utils/parser/Parser.h"

namespace {

using Tree = boost::property_tree::ptree;

// Gives the control cycle the same answers every time, so no time spent choosing them enters the
// measurement. Each request is one object behind a shared pointer, handed out again on each call.
// A benchmark sets movement before its first cycle; left null, it means that no movement is
// requested.
class FixedDecisions : public decision_making::DecisionMaking {
public:
    std::shared_ptr<std::string> getSayMessage() override { return nullptr; }
    std::shared_ptr<control::LookRequest> getLookRequest() override { return look; }
    std::shared_ptr<control::MovementRequest> getMovementRequest() override { return movement; }
    std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest() override { return nullptr; }

    std::shared_ptr<control::LookRequest> look = std::make_shared<control::LookRequest>(0.3, -0.2);
    std::shared_ptr<control::MovementRequest> movement;
};

// Walks the folder and its subfolders, puts the content of each .json file in a leaf of one
// parameter branch, and hands the finished branch to the keyframe player. BM_ControlCycleKeyframe
// calls it before its first cycle, so the motions are there when one is requested. A missing
// folder makes the directory iterator throw.
void loadKeyframes(control::ControlImpl& control) {
    auto branch = std::make_shared<korvane_lib::utils::patterns::BranchParameter<Tree, std::string>>();
    const boost::filesystem::path folder =
        boost::filesystem::path(KORVANE_SOURCE_DIR) / "configuration/core/control/keyframe";
    for (boost::filesystem::recursive_directory_iterator it(folder), end; it != end; ++it) {
        if (it->path().extension() != ".json")
            continue;
        auto leaf = std::make_shared<korvane_lib::utils::patterns::LeafParameter<Tree, std::string>>();
        utils::configure_tree::JsonFileReader::read(it->path().string(), leaf->getContent());
        // The whole path is the key, so files of the same name in different subfolders get
        // different keys.
        branch->addChild(it->path().string(), leaf);
    }
    control.getKeyframePlayer().setParameter(*branch);
}

// Advances the percept record's clock by one cycle; the measured joints follow
// the servo's commands as a body would.
void advance(perception::Perception& perception, double time) {
    // Parser and factory are built on the first call and then shared by all benchmarks of the
    // process, so their construction is not repeated per cycle.
    static utils::parser::Parser parser;
    static perception::PerceptorFactory factory;
    // to_string writes six decimals: a time of 0.02 gives "(time (now 0.020000))". The unique_ptr
    // frees the parsed tree on return.
    std::unique_ptr<utils::parser::ParserTreeNode> root(parser.parseMessage("(time (now " + std::to_string(time) + "))"));
    // This has to be a copy, taken before the update: the message carries a time but no joint
    // angles, and the copy is written back afterwards so that the pose built up by follow()
    // carries on into the next cycle.
    representations::NaoJoints joints = perception.getAgentPerception().getNaoJoints();
    factory.update(*root);
    perception.getAgentPerception().update(factory.getPerceptors());
    perception.getAgentPerception().getNaoJoints() = joints;
}

void follow(perception::Perception& perception, control::ControlImpl& control) {
    perception.getAgentPerception().getNaoJoints() =
        perception.getAgentPerception().getNaoJoints() + control.getJointsCommands() * 0.02;
}

// The measured cycles: only the control cycle itself is timed, not the clock's
// advance or the body following the commands.
void measureCycles(benchmark::State& state, control::ControlImpl& control, modeling::Modeling& modeling,
                   perception::Perception& perception, FixedDecisions& decisions, double time) {
    for (auto _ : state) {
        state.PauseTiming();
        // The clock moves on before each control cycle, so no two cycles see the same time. The
        // parameter is a copy that continues from the caller's last value.
        advance(perception, time += 0.02);
        state.ResumeTiming();
        control.control(perception, modeling, decisions);
        benchmark::DoNotOptimize(control.getJointsCommands());
        state.PauseTiming();
        follow(perception, control);
        state.ResumeTiming();
    }
}

void BM_ControlCycleWalking(benchmark::State& state) {
    // These parameters are static and shared by the whole process, so they are written before
    // ControlImpl is constructed and stay in force after this benchmark ends.
    auto& normal = control::walking::OmnidirectionalWalkZMPParams::normalParams;
    normal.period = 0.25;
    normal.zCom = 0.3;
    normal.zStep = 0.02;
    normal.doubleSupportRatio = 0.2;
    normal.ySeparation = 0.055;
    normal.armsCompensationFactor = 0.5;
    control::ControlImpl control(0);
    modeling::Modeling modeling(1, "korvane");
    perception::Perception perception;
    FixedDecisions decisions;
    decisions.movement = std::make_shared<control::WalkRequest>(korvane_lib::math::Pose2D(0.1, 0.2, 0.0));
    double time = 0.0;
    // 100 cycles of 0.02 s bring the clock to 2.0 s, and the first measured cycle then runs at
    // 2.02 s.
    for (int i = 0; i < 100; ++i) { // past the smooth move into the walk
        advance(perception, time += 0.02);
        control.control(perception, modeling, decisions);
        follow(perception, control);
    }
    measureCycles(state, control, modeling, perception, decisions, time);
}
BENCHMARK(BM_ControlCycleWalking);

void BM_ControlCycleKeyframe(benchmark::State& state) {
    control::ControlImpl control(0);
    loadKeyframes(control);
    modeling::Modeling modeling(1, "korvane");
    perception::Perception perception;
    FixedDecisions decisions;
    decisions.movement = std::make_shared<control::KeyframeRequest>("standUpFromFront", false);
    double time = 0.0;
    // Without a warm-up, measuring starts with the very first cycle of the request, at 0.02 s.
    measureCycles(state, control, modeling, perception, decisions, time);
}
BENCHMARK(BM_ControlCycleKeyframe);

// No movement request: the idle machine holds the standing pose.
void BM_ControlCycleIdle(benchmark::State& state) {
    // All six values are set again here because the walking benchmark writes other ones to the
    // same static object.
    auto& normal = control::walking::OmnidirectionalWalkZMPParams::normalParams;
    normal.period = 0.12;
    normal.zCom = 0.34;
    normal.zStep = 0.0375;
    normal.doubleSupportRatio = 0.05;
    normal.ySeparation = 0.046;
    normal.armsCompensationFactor = 0.5;
    control::ControlImpl control(0);
    modeling::Modeling modeling(1, "korvane");
    perception::Perception perception;
    FixedDecisions decisions;
    double time = 0.0;
    measureCycles(state, control, modeling, perception, decisions, time);
}
BENCHMARK(BM_ControlCycleIdle);

} // namespace

BENCHMARK_MAIN();
