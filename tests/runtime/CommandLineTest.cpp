/*
 * Feeds the agent's command line parser lists of arguments and compares the four values it yields,
 * or checks that it throws. One helper builds argc and argv from strings and collects the getters'
 * results; its overload does the same with a new parser. In the tables each case gets a new
 * parser, so no value carries over from one command line to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/command_line_parser/AgentCommandLineParser.h"

using utils::command_line_parser::AgentCommandLineParser;

namespace {

// Filled by position, both in the helper and in the expected rows, so a change of member order has
// to be made there too.
struct Parsed {
    std::string ip;
    int port;
    std::string team;
    int number;
};

Parsed parse(std::vector<std::string> arguments, AgentCommandLineParser& parser) {
    arguments.insert(arguments.begin(), "korvane_agent");
    // Pointers are taken only after the insertion, which may move the strings. The closing null is
    // not counted in argc: {"--agent-number", "4"} gives argc 3 and four pointers.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    parser.parse(static_cast<int>(arguments.size()), argv.data());
    return {parser.getServerIP(), parser.getServerPort(), parser.getTeamName(), parser.getAgentNumber()};
}

Parsed parse(const std::vector<std::string>& arguments) {
    AgentCommandLineParser parser;
    return parse(arguments, parser);
}

} // namespace

TEST(CommandLine, ValuesAndDefaults) {
    struct Case {
        std::vector<std::string> arguments;
        Parsed expected;
    };
    // Ports 1 and 65535 and agent numbers 1 and 11 are the outermost accepted values; the
    // rejection test below tries their neighbours.
    const std::vector<Case> cases = {
        {{}, {"127.0.0.1", 3100, "Korvane", 10}},
        {{"--agent-number", "4"}, {"127.0.0.1", 3100, "Korvane", 4}},
        {{"--agent-number=4"}, {"127.0.0.1", 3100, "Korvane", 4}},
        {{"--server-ip=10.0.0.2", "--server-port", "3200", "--team-name", "Rival", "--agent-number=11"},
         {"10.0.0.2", 3200, "Rival", 11}},
        {{"--server-port=1", "--agent-number=1"}, {"127.0.0.1", 1, "Korvane", 1}},
        {{"--server-port=65535"}, {"127.0.0.1", 65535, "Korvane", 10}},
        // Unambiguous abbreviations of option names are accepted.
        {{"--agent=5", "--team", "Abc"}, {"127.0.0.1", 3100, "Abc", 5}},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        const std::string where = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(parsed.ip, c.expected.ip) << where;
        EXPECT_EQ(parsed.port, c.expected.port) << where;
        EXPECT_EQ(parsed.team, c.expected.team) << where;
        EXPECT_EQ(parsed.number, c.expected.number) << where;
    }
}

TEST(CommandLine, HelpPrintsTheOptionsAndKeepsTheDefaults) {
    testing::internal::CaptureStdout();
    // Help wins over the other options: 3 and 4000 are given, yet the defaults 10 and 3100 must
    // remain.
    const Parsed parsed = parse({"--help", "--agent-number", "3", "--server-port=4000"});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(parsed.number, 10);
    EXPECT_EQ(parsed.port, 3100);
    EXPECT_EQ(parsed.ip, "127.0.0.1");
    EXPECT_EQ(parsed.team, "Korvane");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the output.
    EXPECT_EQ(out.rfind("Allowed options:\n", 0), 0u) << out;
    const std::vector<std::string> lines = {"--help", "produce help message", "--server-ip arg",
                                            "set server ip", "--server-port arg", "set server port",
                                            "--agent-number arg", "set Agent Number", "--team-name arg",
                                            "set team name"};
    std::size_t at = 0;
    for (const std::string& piece : lines) {
        const std::size_t found = out.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " in\n" << out;
        // Moving past each piece forces the given order while leaving the padding between pieces
        // open.
        at = found + piece.size();
    }
    // With fewer than two characters the subtraction below would wrap round and substr would
    // throw.
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out.substr(out.size() - 2), "\n\n");
}

TEST(CommandLine, RejectsBadCommandLines) {
    // Besides values just outside the ranges, "4x" must not be read as 4, and a missing value or a
    // repeated option is an error.
    const std::vector<std::vector<std::string>> cases = {
        {"--agent-number=0"},
        {"--agent-number=12"},
        {"--agent-number", "-3"},
        {"--server-port=0"},
        {"--server-port=65536"},
        {"--server-port=-1"},
        {"--server-port=abc"},
        {"--agent-number=4x"},
        {"--unknown=1"},
        {"--server-ip"},
        {"--agent-number=2", "--agent-number=3"},
        {"--server"}, // ambiguous: server-ip or server-port
    };
    for (const auto& arguments : cases) {
        AgentCommandLineParser parser;
        EXPECT_ANY_THROW(parse(arguments, parser)) << arguments[0];
    }
}

TEST(CommandLine, RangeErrorsSayWhatIsWrong) {
    AgentCommandLineParser parser;
    // Catching the exception by hand lets its text be examined; if nothing is thrown, FAIL ends
    // the test.
    try {
        parse({"--agent-number=12"}, parser);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("agent number"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("12"), std::string::npos) << error.what();
    }
    try {
        parse({"--server-port=70000"}, parser);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("port"), std::string::npos) << error.what();
    }
}
