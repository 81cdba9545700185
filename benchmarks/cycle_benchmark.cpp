// The agent's whole cycle (receive, perceive, model, decide, control, act,
// send) over recorded server traffic, with the stages wired as the agent wires
// them and a link that serves the recorded messages instead of a server.
// items_per_second is cycles per second of CPU.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "action/ActionImpl.h"
#include "communication/Communication.h"
#include "communication/ServerSocket.h"
#include "control/ControlImpl.h"
#include "decision_making/DecisionMakingImpl.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"
#include "representations/RepresentationsLoader.h"
#include "utils/configure_tree/ParameterTreeCreator.h"
#include "utils/roboviz/Roboviz.h"

namespace {

std::vector<std::string> load(const std::string& fixture) {
    std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + "/server/" + fixture);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// Serves the recorded messages one per receive, starting over at the end;
// what the agent sends is only counted.
class ReplaySocket : public communication::ServerSocket {
public:
    explicit ReplaySocket(std::vector<std::string> messages) : messages(std::move(messages)) {}
    bool establishConnection() override { return true; }
    void closeConnection() override {}
    std::string receiveMessage() override {
        const std::string& message = messages[next];
        next = (next + 1) % messages.size();
        return message;
    }
    // As the agent's link: into the storage of the last message.
    void receiveMessageInto(std::string& message) override {
        message.assign(messages[next]);
        next = (next + 1) % messages.size();
    }
    void sendMessage(const std::string& message) override { sentBytes += message.size(); }
    bool connectionClosed() override { return false; }

    std::size_t sentBytes = 0;

private:
    std::vector<std::string> messages;
    std::size_t next = 0;
};

// The agent reads ../configuration/core/ relative to its working directory;
// the benchmarks folder lies beside configuration/.
void enterAgentWorkingDirectory() {
    const std::string folder = std::string(KORVANE_SOURCE_DIR) + "/benchmarks";
    if (chdir(folder.c_str()) != 0)
        throw std::runtime_error("cannot enter " + folder);
}

constexpr std::size_t EVICTION_BYTES = 16u << 20;

void wholeCycle(benchmark::State& state, const std::string& fixture, int agentNumber, bool coldCaches = false) {
    std::vector<std::string> messages = load(fixture);
    if (messages.empty()) {
        state.SkipWithError("no fixture messages found");
        return;
    }
    enterAgentWorkingDirectory();

    // Start-up in the agent's order, minus the connection (the files the
    // game needs are read before it).
    perception::Perception perception;
    decision_making::DecisionMakingImpl decisionMaking;
    action::ActionImpl action;
    const auto robotType = static_cast<representations::RobotType::ROBOT_TYPE>(0);
    auto* socket = new ReplaySocket(messages);
    auto root = utils::configure_tree::ParameterTreeCreator::getRoot();
    representations::RepresentationsLoader().setParameter(root->getChild("representations"));
    communication::Communication communication(socket);
    control::ControlImpl control(robotType);
    control.setParameter(root->getChild("control"));
    modeling::Modeling modeling(agentNumber, "Korvane");
    utils::roboviz::Roboviz::setAgent("Korvane", agentNumber);
    decision_making::DecisionMakingImpl::readFiles();
    action.create(robotType);
    communication.sendMessage(action.getServerMessage());
    communication.receiveMessage();
    perception.perceive(communication);
    decisionMaking = decision_making::DecisionMakingImpl();
    action.init(agentNumber, "Korvane");
    communication.sendMessage(action.getServerMessage());
    root.reset();

    // The first decision without a fall builds the role and its behaviours
    // (formation files, head-control table): start-up cost, not cycle cost.
    for (std::size_t i = 0; i < messages.size(); ++i) {
        communication.receiveMessage();
        perception.perceive(communication);
        modeling.model(perception, control);
        decisionMaking.decide(modeling);
        utils::roboviz::Roboviz::endCycle();
        control.control(perception, modeling, decisionMaking);
        action.act(decisionMaking, control);
        communication.sendMessage(action.getServerMessage());
    }

    // On the server the agent waits 20 ms for each message while other
    // processes run, and its cycle starts with cold caches; a cold run writes
    // a buffer larger than the core's caches before each cycle (not timed).
    std::vector<char> evict(coldCaches ? EVICTION_BYTES : 0);
    for (auto _ : state) {
        if (coldCaches) {
            state.PauseTiming();
            for (std::size_t i = 0; i < evict.size(); i += 64)
                ++evict[i];
            benchmark::ClobberMemory();
            state.ResumeTiming();
        }
        communication.receiveMessage();
        perception.perceive(communication);
        modeling.model(perception, control);
        decisionMaking.decide(modeling);
        utils::roboviz::Roboviz::endCycle();
        control.control(perception, modeling, decisionMaking);
        action.act(decisionMaking, control);
        communication.sendMessage(action.getServerMessage());
    }
    benchmark::DoNotOptimize(socket->sentBytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

} // namespace

// Goalkeeper through kick-off and play on; a defender beside a talking
// team-mate; number 10 (the attacker) against an opponent; every play mode.
BENCHMARK_CAPTURE(wholeCycle, goalie_kickoff_playon, std::string("a_single_type0.txt"), 1);
BENCHMARK_CAPTURE(wholeCycle, defender_team_talk, std::string("b_team_say_u2.txt"), 2);
BENCHMARK_CAPTURE(wholeCycle, attacker_opponent, std::string("c_opponent_left.txt"), 10);
BENCHMARK_CAPTURE(wholeCycle, goalie_play_modes, std::string("e_playmodes.txt"), 1);
// In play with the whole team on the field (real time, no sync): the
// goalkeeper and a midfielder see and hear up to ten team-mates.
BENCHMARK_CAPTURE(wholeCycle, goalie_team_of_eleven, std::string("i_team11_u1.txt"), 1);
BENCHMARK_CAPTURE(wholeCycle, midfielder_team_of_eleven, std::string("i_team11_u6.txt"), 6);
// The same with caches emptied before every cycle, as after the wait for a
// server message on a busy machine (compare these with field figures).
BENCHMARK_CAPTURE(wholeCycle, goalie_team_of_eleven_cold, std::string("i_team11_u1.txt"), 1, true);
BENCHMARK_CAPTURE(wholeCycle, midfielder_team_of_eleven_cold, std::string("i_team11_u6.txt"), 6, true);

BENCHMARK_MAIN();
