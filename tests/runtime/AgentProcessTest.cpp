// Runs the real agent program against a fake server on the loopback
// interface and checks what it writes on the wire and how it ends.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FakeServer.h"

using testing_support::FakeServer;

namespace {

// Reads at most count lines, one server message per line. A missing or short file gives fewer
// lines and no error, so callers check the size before they index.
std::vector<std::string> serverMessages(std::size_t count, const std::string& file = "a_single_type0.txt") {
    std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + "/server/" + file);
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < count && std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Gives an empty string when the file cannot be opened, so it can be used in failure messages at
// any moment of a run.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// One run of the agent program: a scratch directory with a working
// directory beside the repository's configuration (so that
// "../configuration/core/" resolves), and files for its output.
class AgentProcess {
public:
    // Returns as soon as the process is forked, without waiting for the agent to start or connect.
    // A failed start shows only in the exit status: 126 when the working directory cannot be
    // entered, 127 when the program cannot be executed.
    explicit AgentProcess(const std::vector<std::string>& arguments) {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/korvane_agent_test_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr)
            throw std::runtime_error("mkdtemp failed");
        scratch = made;
        ::mkdir((scratch + "/run").c_str(), 0700);
        ::symlink((std::string(KORVANE_SOURCE_DIR) + "/configuration").c_str(),
                  (scratch + "/configuration").c_str());

        const std::string binary = std::string(KORVANE_BINARY_DIR) + "/korvane_agent";
        pid = fork();
        // Only the child runs this block. It leaves through _exit, because a normal exit would run
        // the test program's exit handlers and flush its copied output buffers a second time.
        if (pid == 0) {
            if (chdir((scratch + "/run").c_str()) != 0)
                _exit(126);
            // The paths are absolute, so they still hold after chdir. Once dup2 has put the files
            // on descriptors 1 and 2 they stay open across execv, and the agent's output lands
            // there.
            const int out = ::open((scratch + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = ::open((scratch + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            dup2(err, 2);
            // The agent keeps its stages until the process ends, as it keeps
            // its connection; that is not a leak to report.
            const char* inherited = getenv("ASAN_OPTIONS");
            // Put at the end because a later setting overrides an earlier one, while the other
            // inherited options stay in force.
            const std::string options = std::string(inherited ? inherited : "") + ":detect_leaks=0";
            setenv("ASAN_OPTIONS", options.c_str(), 1);
            std::vector<std::string> argumentCopies = arguments;
            // The program name goes in before any pointer is taken; an insertion afterwards could
            // move the strings and leave argv pointing at freed memory.
            argumentCopies.insert(argumentCopies.begin(), binary);
            std::vector<char*> argv;
            for (std::string& argument : argumentCopies)
                argv.push_back(&argument[0]);
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
    }

    // Kills and reaps an agent whose exit was not collected, so a test that stops at a failed
    // ASSERT leaves no process behind. The files go before the directories, since rmdir removes
    // only empty ones.
    ~AgentProcess() {
        if (pid > 0 && !finished) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::remove((scratch + "/stdout").c_str());
        std::remove((scratch + "/stderr").c_str());
        // Removes the symbolic link itself; the repository's configuration directory behind it is
        // untouched.
        std::remove((scratch + "/configuration").c_str());
        ::rmdir((scratch + "/run").c_str());
        ::rmdir(scratch.c_str());
    }

    // The exit status, or -1 when the program did not end normally in time.
    int waitForExit(int timeoutMs = 20000) {
        // The steady clock is not moved by changes to the system time, so the time limit holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            // With WNOHANG waitpid returns 0 while the agent is alive, and the loop sleeps 10 ms
            // before asking again. A blocking wait could not keep the deadline.
            const pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                finished = true;
                // Death by a signal has no exit status and gives -1, just like a timeout. The
                // difference is kept in finished: after a timeout it is still false and the
                // destructor kills the agent.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    bool running() {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == 0;
    }

    // Reads the file afresh on each call, so it also works while the agent runs and shows what has
    // been written so far.
    std::string standardError() const { return readFile(scratch + "/stderr"); }
    std::string standardOutput() const { return readFile(scratch + "/stdout"); }

private:
    std::string scratch;
    pid_t pid = -1;
    // Set once the process has been reaped. After that its pid may belong to another process, so
    // it must not be signalled again.
    bool finished = false;
};

// Say and beam only when decision making asks for them; then exactly the 22
// joint commands in joint index order, then "(syn)".
const std::regex& cycleText() {
    // Accepts forms such as 0, -14.9 and 1.23457e+08. Words like nan or inf do not match, so a
    // broken speed fails the cycle check.
    static const std::string number = "-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?";
    static const std::string names[] = {"he1",  "he2",  "lae1", "lae2", "lae3", "lae4", "lle1", "lle2",
                                        "lle3", "lle4", "lle5", "lle6", "rae1", "rae2", "rae3", "rae4",
                                        "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
    // The lambda is called in place and its result kept in a static, so this long expression is
    // compiled once and reused for each message.
    static const std::regex pattern = [] {
        // Both groups are optional but their order is fixed, so a beam before a say does not
        // match. The say text may be empty but cannot hold parentheses.
        std::string text = "(\\(say [^()]*\\))?(\\(beam " + number + " " + number + " " + number + "\\))?";
        for (const std::string& name : names)
            text += "\\(" + name + " " + number + "\\)";
        // the toes of body type 4, when the server reports them
        text += "(\\(lle7 " + number + "\\)\\(rle7 " + number + "\\))?";
        text += "\\(syn\\)";
        return std::regex(text);
    }();
    return pattern;
}

} // namespace

TEST(AgentProcess, HandshakeCyclesAndServerClosing) {
    // Created first because the agent needs its port on the command line. Being declared first, it
    // is also destroyed after the agent.
    FakeServer server;
    AgentProcess agent({"--server-port=" + std::to_string(server.getPort()), "--agent-number", "4",
                        "--team-name=TestTeam"});
    ASSERT_TRUE(server.accept()) << agent.standardError();

    // The scene command is the very first write, for robot type 4.
    std::string text;
    ASSERT_TRUE(server.receiveFrame(text)) << agent.standardError();
    EXPECT_EQ(text, "(scene rsg/agent/nao/nao_hetero.rsg 4)(syn)");
    // Nothing more until the server has sent its first message.
    EXPECT_TRUE(server.silentFor(300));

    const auto messages = serverMessages(12);
    ASSERT_EQ(messages.size(), 12u);
    // The first message is answered with init and not with a cycle text, carrying the number and
    // team from the command line.
    server.sendFrame(messages[0]);
    ASSERT_TRUE(server.receiveFrame(text)) << agent.standardError();
    EXPECT_EQ(text, "(init (unum 4)(teamname TestTeam))(syn)");

    // One answer per message.
    for (std::size_t i = 1; i < 6; ++i) {
        server.sendFrame(messages[i]);
        ASSERT_TRUE(server.receiveFrame(text)) << "message " << i << "\n" << agent.standardError();
        EXPECT_TRUE(std::regex_match(text, cycleText())) << text;
    }

    // A message split into pieces is answered once it is complete.
    const std::string split = FakeServer::frame(messages[6]);
    // Sent as 3 bytes, then 100, then the rest. The pause makes it likely that the agent reads the
    // first piece by itself, and the silence check shows that it keeps partial data without
    // answering.
    server.sendRaw(split.substr(0, 3));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.sendRaw(split.substr(3, 100));
    EXPECT_TRUE(server.silentFor(200));
    server.sendRaw(split.substr(103));
    ASSERT_TRUE(server.receiveFrame(text)) << agent.standardError();
    EXPECT_TRUE(std::regex_match(text, cycleText())) << text;

    // A hostile length is skipped with a note and the link stays in step.
    const std::uint32_t hostile = 1u << 20;
    // The announced 1048576 bytes really follow, so the agent has to read past them to find the
    // next frame. One answer and then silence shows that the skipped frame got no reply of its
    // own.
    server.sendRaw(FakeServer::lengthPrefix(hostile) + std::string(hostile, '('));
    server.sendFrame(messages[7]);
    ASSERT_TRUE(server.receiveFrame(text)) << agent.standardError();
    EXPECT_TRUE(std::regex_match(text, cycleText())) << text;
    EXPECT_TRUE(server.silentFor(200));
    EXPECT_NE(agent.standardError().find(std::to_string(hostile)), std::string::npos) << agent.standardError();

    // The end of the link ends the program with success.
    server.closeClient();
    EXPECT_EQ(agent.waitForExit(), 0) << agent.standardError();
}

TEST(AgentProcess, AnswersEveryRecordedServerMessage) {
    struct Case {
        std::string file;
        std::string agentNumber;
        std::string team;
    };
    const std::vector<Case> cases = {
        {"a_single_type0.txt", "1", "Korvane"},
        {"b_team_say_u2.txt", "2", "Korvane"},
        {"c_opponent_right.txt", "1", "Rival"},
        {"d_type4.txt", "5", "Korvane"},
        {"e_playmodes.txt", "1", "Korvane"},
    };
    for (const Case& c : cases) {
        const auto messages = serverMessages(100000, c.file);
        // Guards messages[0] below and keeps a missing or nearly empty recording from passing with
        // almost nothing replayed.
        ASSERT_GT(messages.size(), 10u) << c.file;
        FakeServer server;
        AgentProcess agent({"--server-port=" + std::to_string(server.getPort()), "--agent-number=" + c.agentNumber,
                            "--team-name=" + c.team});
        ASSERT_TRUE(server.accept()) << agent.standardError();
        std::string text;
        // The scene command has to be taken off the link first, or it would be read as the answer
        // to the first message.
        ASSERT_TRUE(server.receiveFrame(text)) << agent.standardError();
        server.sendFrame(messages[0]);
        ASSERT_TRUE(server.receiveFrame(text)) << agent.standardError();
        EXPECT_EQ(text, "(init (unum " + c.agentNumber + ")(teamname " + c.team + "))(syn)");
        for (std::size_t i = 1; i < messages.size(); ++i) {
            server.sendFrame(messages[i]);
            // Fatal on purpose of order: sending and receiving alternate, so once an answer is
            // missing the later ones could not be matched to their messages.
            ASSERT_TRUE(server.receiveFrame(text)) << c.file << " message " << i << "\n" << agent.standardError();
            ASSERT_TRUE(std::regex_match(text, cycleText())) << c.file << " message " << i << ": " << text;
        }
        server.closeClient();
        EXPECT_EQ(agent.waitForExit(), 0) << c.file << "\n" << agent.standardError();
    }
}

TEST(AgentProcess, RobotTypeInTheSceneFollowsTheAgentNumber) {
    // Pairs of agent number and expected robot type: 5 gives type 4, 7 and 8 give type 2, 1 and 11
    // give type 0. Number 4 is covered by the handshake test.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {5, 4}, {7, 2}, {8, 2}, {11, 0}};
    for (const auto& c : cases) {
        FakeServer server;
        AgentProcess agent({"--server-port", std::to_string(server.getPort()), "--agent-number",
                            std::to_string(c.first)});
        ASSERT_TRUE(server.accept()) << agent.standardError();
        std::string text;
        ASSERT_TRUE(server.receiveFrame(text)) << agent.standardError();
        EXPECT_EQ(text, "(scene rsg/agent/nao/nao_hetero.rsg " + std::to_string(c.second) + ")(syn)")
            << "agent " << c.first;
        // The server goes away before its first message: still a clean end.
        server.closeClient();
        EXPECT_EQ(agent.waitForExit(), 0) << agent.standardError();
    }
}

TEST(AgentProcess, FailuresEndWithAMessageAndAFailureStatus) {
    const int unused = FakeServer::unusedPort();
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The first two cases fail while connecting; the second shows that a host name is refused and
    // not looked up. The other four must be turned down for their arguments, and only a telling
    // fragment of their message is compared.
    const std::vector<Case> cases = {
        {{"--server-port=" + std::to_string(unused)},
         "cannot connect to 127.0.0.1:" + std::to_string(unused) + ": Connection refused"},
        {{"--server-ip=localhost", "--server-port=" + std::to_string(unused)},
         "cannot connect to localhost:" + std::to_string(unused) + ": not a dotted-decimal IPv4 address"},
        {{"--agent-number=12"}, "agent number"},
        {{"--server-port=0"}, "server port"},
        {{"--no-such-option"}, "no-such-option"},
        {{"--agent-number=four"}, "agent-number"},
    };
    for (const Case& c : cases) {
        AgentProcess agent(c.arguments);
        // Waiting comes before reading standard error, so the message is complete when it is
        // searched.
        const int status = agent.waitForExit();
        EXPECT_NE(status, 0) << c.arguments[0];
        // A crash or a timeout gives -1, which is also not 0 and would pass the check above.
        EXPECT_NE(status, -1) << c.arguments[0] << ": ended by a signal or did not end";
        EXPECT_NE(agent.standardError().find(c.message), std::string::npos)
            << c.arguments[0] << ":\n" << agent.standardError();
    }
}
