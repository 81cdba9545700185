// Parsing and perceiving recorded server messages: throughput in bytes of
// message text per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "perception/AgentPerception.h"
#include "perception/PerceptorFactory.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace {

// The messages the server sent to agents (monitor traffic and the agent's
// own commands are left out).
const char* const FIXTURES[] = {
    "a_single_type0.txt", "b_team_say_u1.txt", "b_team_say_u2.txt", "c_opponent_left.txt",
    "c_opponent_right.txt", "d_type1.txt", "d_type2.txt", "d_type3.txt", "d_type4.txt",
    "e_playmodes.txt", "f_realtime_nosync.txt",
};

// Returns one message per line, without the newline, and skips blank lines. A file that cannot be
// opened gives an empty list, which perceiveMessages() reports as an error.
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

// One iteration runs the whole list through parser, factory and record, all three kept from
// message to message.
void perceiveMessages(benchmark::State& state, const std::vector<std::string>& messages) {
    utils::parser::Parser parser;
    perception::PerceptorFactory factory;
    perception::AgentPerception record;
    std::size_t bytes = 0;
    for (const std::string& message : messages) {
        bytes += message.size();
    }
    if (messages.empty()) {
        state.SkipWithError("no fixture messages found");
        return;
    }
    for (auto _ : state) {
        for (const std::string& message : messages) {
            // The tree is freed at the end of each pass, so releasing it is part of the measured
            // cost.
            std::unique_ptr<utils::parser::ParserTreeNode> root(parser.parseMessage(message));
            factory.update(*root);
            record.update(factory.getPerceptors());
            benchmark::DoNotOptimize(record.getGlobalTime());
        }
    }
    // Totals are per-iteration amounts times iterations: 10 iterations over 100 messages of 1000
    // bytes count as 1,000,000 bytes and 1000 items.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(messages.size()));
}

void registerBenchmarks() {
    std::vector<std::string> all;
    for (const char* fixture : FIXTURES) {
        const std::vector<std::string> messages = load(fixture);
        all.insert(all.end(), messages.begin(), messages.end());
        // The lambda must hold its own copy of the messages: the benchmark runs later, from
        // main(), when this loop's list is gone.
        benchmark::RegisterBenchmark(
            (std::string("Perceive/") + fixture).c_str(),
            [messages](benchmark::State& state) { perceiveMessages(state, messages); });
    }
    // Registered after the loop, because the capture copies the list as it stands at this point.
    benchmark::RegisterBenchmark("Perceive/all_fixtures",
                                 [all](benchmark::State& state) { perceiveMessages(state, all); });
}

} // namespace

// Replaces BENCHMARK_MAIN because the benchmarks are registered at run time, which has to happen
// before RunSpecifiedBenchmarks().
int main(int argc, char** argv) {
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Initialize() has removed the flags it knows; anything left over ends the program with exit
    // code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
