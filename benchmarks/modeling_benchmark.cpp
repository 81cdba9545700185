// One modeling step (agent model, self-localisation, trackers, team
// messages, sorted lists) on recorded server messages: a cycle with vision
// and one without.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "control/Control.h"
#include "korvane_lib/math/Pose2D.h"
#include "modeling/Modeling.h"
#include "perception/AgentPerception.h"
#include "perception/Perception.h"
#include "communication/Communication.h"
#include "communication/ServerSocket.h"
#include "representations/NaoJoints.h"

namespace {

std::vector<std::string> load(const std::string& fixture) {
    std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + "/server/" + fixture);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The first message that sees landmarks, lines, the ball and a player
// (or, for a blind cycle, the first without vision).
std::string pick(bool withVision) {
    for (const std::string& line : load("c_opponent_left.txt")) {
        const bool vision = line.find("(See") != std::string::npos;
        if (withVision && vision && line.find("(P ") != std::string::npos && line.find("(B ") != std::string::npos &&
            line.find("(L ") != std::string::npos) {
            return line;
        }
        if (!withVision && !vision) {
            return line;
        }
    }
    return std::string();
}

// Always hands out the same message.
class RepeatSocket : public communication::ServerSocket {
public:
    explicit RepeatSocket(std::string message) : message(std::move(message)) {}
    bool establishConnection() override { return true; }
    void closeConnection() override {}
    std::string receiveMessage() override { return message; }
    void sendMessage(const std::string&) override {}
    bool connectionClosed() override { return false; }

private:
    std::string message;
};

class WalkingControl : public control::Control {
public:
    korvane_lib::math::Pose2D getWalkOdometry() override { return korvane_lib::math::Pose2D(0.002, 0.003, 0.0); }
    representations::NaoJoints& getJointsCommands() override { return commands; }

private:
    representations::NaoJoints commands;
};

void modelCycle(benchmark::State& state, bool withVision) {
    const std::string message = pick(withVision);
    if (message.empty()) {
        state.SkipWithError("no suitable recorded message");
        return;
    }
    communication::Communication communication(new RepeatSocket(message));
    communication.receiveMessage();
    perception::Perception perception;
    WalkingControl control;
    modeling::Modeling modeling(2, "Korvane");
    for (auto _ : state) {
        // Modeling moves the seen objects into its own frame, so every step
        // gets the message perceived afresh (not timed).
        state.PauseTiming();
        perception.perceive(communication);
        state.ResumeTiming();
        modeling.model(perception, control);
        benchmark::DoNotOptimize(modeling.getWorldModel().getSelf().getPosition().psi);
    }
}

void BM_ModelVisionCycle(benchmark::State& state) { modelCycle(state, true); }
void BM_ModelBlindCycle(benchmark::State& state) { modelCycle(state, false); }

} // namespace

BENCHMARK(BM_ModelVisionCycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelBlindCycle)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
