// The bytes a server sends, length prefixes included, through the agent's
// real link (a loopback TCP connection), the parser, perception and whole
// agent cycles (modeling, decision making, control, action). Every command
// the agent answers with must be well formed with finite numbers, and what
// its world model holds must stay sane.
//
// The input is the stream itself. It is written frame by frame, each frame
// by its own length prefix: the link gets exactly what it needs for its next
// receive to return (a frame it hands on, after any longer-than-allowed ones
// that it skips), so every run of an input is the same. Where the stream
// ends, even inside a length or a body, the rest is written and the
// connection closed, and the agent meets the end of the stream as it would
// meet a server that went away. The agent number is 1 + (input size mod 11).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AgentHarness.h"
#include "FuzzSupport.h"
#include "communication/ServerSocketImpl.h"
#include "runtime/FakeServer.h"

namespace {

// Whole cycles per input at most: enough to reach the decisions that depend
// on earlier cycles, few enough to keep the runs fast.
constexpr int MAX_CYCLES = 40;

testing_support::FakeServer* server = nullptr;
test_support::ConfigurationTree configuration;

std::uint32_t lengthAt(const std::uint8_t* bytes) {
    return (static_cast<std::uint32_t>(bytes[0]) << 24) | (static_cast<std::uint32_t>(bytes[1]) << 16) |
           (static_cast<std::uint32_t>(bytes[2]) << 8) | static_cast<std::uint32_t>(bytes[3]);
}

class StreamFeeder {
public:
    StreamFeeder(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    // Writes what the next receive of the link needs to return.
    void feedNextReceive() {
        while (!ended) {
            if (size - position < 4) {
                endStream();
                return;
            }
            const std::uint32_t length = lengthAt(data + position);
            if (length > size - position - 4) {
                endStream();
                return;
            }
            const std::size_t frameEnd = position + 4 + length;
            send(position, frameEnd);
            position = frameEnd;
            if (length <= static_cast<std::uint32_t>(communication::ServerSocketImpl::MAX_MESSAGE_SIZE))
                return;
        }
    }

    void endStream() {
        if (ended)
            return;
        send(position, size);
        position = size;
        server->shutdownWrite();
        ended = true;
    }

private:
    void send(std::size_t from, std::size_t to) {
        if (to > from)
            server->sendRaw(std::string(reinterpret_cast<const char*>(data + from), to - from));
    }

    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
    bool ended = false;
};

// The agent's next framed message; a missing one is a fault, as the agent
// writes one message in every cycle of an open link.
std::string nextCommand(const char* when) {
    std::string command;
    if (!server->receiveFrame(command))
        fuzz_support::fail(std::string("no command ") + when, "");
    return command;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    server = new testing_support::FakeServer();
    fuzz_support::AgentFolder folder;
    configuration = utils::configure_tree::ParameterTreeCreator::getRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::AgentFolder folder;
    const int agentNumber = 1 + static_cast<int>(size % 11);
    StreamFeeder feeder(data, size);

    auto* socket = new communication::ServerSocketImpl("127.0.0.1", server->getPort());
    if (!socket->establishConnection() || !server->accept())
        fuzz_support::fail("cannot connect to the loopback server", socket->getConnectionError());
    {
        feeder.feedNextReceive();
        test_support::AgentStages agent(agentNumber, "Korvane", socket, configuration);
        const std::string scene = nextCommand("at start-up");
        if (scene.rfind("(scene ", 0) != 0)
            fuzz_support::fail("first message is no scene command", scene);
        if (!agent.linkClosed() && nextCommand("at start-up").rfind("(init ", 0) != 0)
            fuzz_support::fail("second message is no init command", "");

        for (int cycle = 0; !agent.linkClosed(); ++cycle) {
            if (cycle == MAX_CYCLES)
                feeder.endStream();
            else
                feeder.feedNextReceive();
            agent.cycle();
            if (!agent.linkClosed()) {
                const std::string command = nextCommand("in a cycle");
                fuzz_support::expectEmpty(test_support::checkCommand(command), command);
            }
            fuzz_support::expectEmpty(test_support::checkWorld(agent.world()), "");
        }
        // The link object lives on with the stages; its descriptor is the
        // agent's to keep for the process, here it goes with the input.
        socket->closeConnection();
    }
    server->closeClient();
    return 0;
}
