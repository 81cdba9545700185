#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeServer.h"
#include "communication/Communication.h"
#include "communication/ServerSocketImpl.h"

using communication::Communication;
using communication::ServerSocketImpl;
using testing_support::FakeServer;

namespace {

class ServerLink : public ::testing::Test {
protected:
    void SetUp() override {
        socket = new ServerSocketImpl("127.0.0.1", server.getPort());
        communication.reset(new Communication(socket));
        ASSERT_TRUE(communication->establishConnection());
        ASSERT_TRUE(server.accept());
    }

    // Lets bytes written by the fake server reach the agent's socket before
    // the agent looks whether more is waiting.
    static void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

    FakeServer server;
    ServerSocketImpl* socket = nullptr; // owned by communication
    std::unique_ptr<Communication> communication;
};

} // namespace

TEST_F(ServerLink, SendFramesWithBigEndianLength) {
    communication->sendMessage("abc");
    std::string bytes;
    ASSERT_TRUE(server.readExactly(bytes, 7));
    EXPECT_EQ(bytes, std::string("\0\0\0\3abc", 7));

    communication->sendMessage("");
    ASSERT_TRUE(server.readExactly(bytes, 4));
    EXPECT_EQ(bytes, std::string("\0\0\0\0", 4));
}

TEST_F(ServerLink, SendsTextsLongerThanTheSendBuffer) {
    // A text far beyond the send buffer must go out whole, framed once.
    std::string text;
    for (int i = 0; text.size() < 200000; ++i)
        text += "(say " + std::to_string(i) + ")";
    std::string received;
    std::thread reader([&] { server.receiveFrame(received); });
    communication->sendMessage(text);
    reader.join();
    EXPECT_EQ(received, text);
    EXPECT_FALSE(socket->connectionClosed());
}

TEST_F(ServerLink, ReceivesCompleteMessagesOfVariousSizes) {
    const std::vector<std::string> texts = {
        "(time (now 1.00))",
        std::string(20000, 'x'),                                // beyond the old 16384-byte buffer
        std::string(ServerSocketImpl::MAX_MESSAGE_SIZE, 'y'),  // exactly at the limit
    };
    for (const std::string& text : texts) {
        std::thread writer([&] { server.sendFrame(text); });
        communication->receiveMessage();
        writer.join();
        EXPECT_EQ(communication->getCurrentMessage().size(), text.size());
        EXPECT_EQ(communication->getCurrentMessage(), text);
        EXPECT_FALSE(socket->connectionClosed());
    }
}

TEST_F(ServerLink, ReassemblesSplitFrames) {
    const std::string text = "(time (now 12.34))(GS (t 0.00) (pm BeforeKickOff))";
    const std::string bytes = FakeServer::frame(text);
    // Length split in the middle, body in several pieces.
    std::thread writer([&] {
        const std::vector<std::size_t> cuts = {0, 2, 4, 9, 20, bytes.size()};
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            server.sendRaw(bytes.substr(cuts[i], cuts[i + 1] - cuts[i]));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    communication->receiveMessage();
    writer.join();
    EXPECT_EQ(communication->getCurrentMessage(), text);
}

TEST_F(ServerLink, NewestOfCoalescedMessagesWins) {
    // Two whole messages arrive in one segment: the older is dropped.
    server.sendRaw(FakeServer::frame("(old)") + FakeServer::frame("(new)"));
    settle();
    communication->receiveMessage();
    EXPECT_EQ(communication->getCurrentMessage(), "(new)");

    // Three waiting messages sent one by one.
    server.sendFrame("(a)");
    server.sendFrame("(b)");
    server.sendFrame("(c)");
    settle();
    communication->receiveMessage();
    EXPECT_EQ(communication->getCurrentMessage(), "(c)");
    EXPECT_FALSE(socket->connectionClosed());
}

TEST_F(ServerLink, StaleFrameThenTheNewestArrivingInPieces) {
    // A long stale frame comes with the first part of a frame at the length
    // limit, whose rest comes later: the reads keep the part that has come
    // and deliver the newest frame whole, also when its bytes began far
    // into what had been read.
    const std::string stale(40000, 'a');
    const std::string newest(ServerSocketImpl::MAX_MESSAGE_SIZE, 'b');
    const std::string bytes = FakeServer::frame(newest);
    server.sendRaw(FakeServer::frame(stale) + bytes.substr(0, 3));
    settle();
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        server.sendRaw(bytes.substr(3, 30000));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        server.sendRaw(bytes.substr(30003));
    });
    communication->receiveMessage();
    writer.join();
    EXPECT_EQ(communication->getCurrentMessage(), newest);
    EXPECT_FALSE(socket->connectionClosed());

    // The link stays in step for the next frame.
    server.sendFrame("(next)");
    communication->receiveMessage();
    EXPECT_EQ(communication->getCurrentMessage(), "(next)");
}

TEST_F(ServerLink, SideNamedInADroppedMessageIsKept) {
    EXPECT_EQ(communication->getSideNamedInSkippedMessage(), "");
    // The only message that names the side is overtaken and dropped.
    server.sendRaw(FakeServer::frame("(time (now 1.00))(GS (unum 3) (team right) (t 0.00) (pm BeforeKickOff))") +
                   FakeServer::frame("(time (now 1.02))(GS (t 0.00) (pm BeforeKickOff))"));
    settle();
    communication->receiveMessage();
    EXPECT_EQ(communication->getCurrentMessage(), "(time (now 1.02))(GS (t 0.00) (pm BeforeKickOff))");
    EXPECT_EQ(communication->getSideNamedInSkippedMessage(), "right");

    // Later dropped messages that name no side leave it as it was.
    server.sendRaw(FakeServer::frame("(GS (t 0.04) (pm PlayOn))") + FakeServer::frame("(GS (t 0.06) (pm PlayOn))"));
    settle();
    communication->receiveMessage();
    EXPECT_EQ(communication->getSideNamedInSkippedMessage(), "right");
}

TEST(ServerLinkSide, OnlyTheGameStateExpressionNamesTheSide) {
    struct Case {
        std::string message;
        std::string side;
    };
    const std::vector<Case> cases = {
        {"(time (now 5.2))(GS (unum 1) (team left) (t 0.00) (pm BeforeKickOff))(GYR (n torso) (rt 0 0 0))", "left"},
        {"(GS (unum 11) (team right) (sl 0) (sr 0) (t 0.00) (pm BeforeKickOff))", "right"},
        {"(GS (t 0.00) (pm BeforeKickOff))", ""},
        // a seen player of a team called "left", after a game state without a side
        {"(GS (t 1.00) (pm PlayOn))(See (P (team left) (id 2) (head (pol 3 0 0))))", ""},
        {"(See (P (team right) (id 2) (head (pol 3 0 0))))", ""},
        {"(GS (unum 2) (team Left) (t 0.00))", ""},
        {"(GS (unum 2) (team left", ""},  // cut off inside the expression: no closing parenthesis
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerSocketImpl::sideNamedIn(c.message.data(), c.message.size()), c.side) << c.message;
    }
}

TEST_F(ServerLink, EmptyMessageKeepsTheLinkOpen) {
    server.sendFrame("");
    communication->receiveMessage();
    EXPECT_EQ(communication->getCurrentMessage(), "");
    EXPECT_FALSE(socket->connectionClosed());

    server.sendFrame("(after)");
    communication->receiveMessage();
    EXPECT_EQ(communication->getCurrentMessage(), "(after)");
}

TEST_F(ServerLink, OversizedBodyIsSkippedAndFramingStaysInStep) {
    const std::uint32_t hostile = ServerSocketImpl::MAX_MESSAGE_SIZE + 1000;
    std::thread writer([&] {
        server.sendRaw(FakeServer::lengthPrefix(hostile) + std::string(hostile, '('));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        server.sendFrame("(time (now 2.00))");
    });
    testing::internal::CaptureStderr();
    communication->receiveMessage();
    writer.join();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(communication->getCurrentMessage(), "(time (now 2.00))");
    EXPECT_FALSE(socket->connectionClosed());
    EXPECT_NE(errors.find(std::to_string(hostile)), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST_F(ServerLink, HugeLengthThenEndOfStreamClosesTheLink) {
    // Lengths that read as negative in a signed 32-bit integer, and the
    // largest one, with a short body followed by the end of the stream.
    const std::vector<std::uint32_t> lengths = {0x80000000u, 0xFFFFFFFFu};
    for (std::uint32_t length : lengths) {
        FakeServer other;
        ServerSocketImpl link("127.0.0.1", other.getPort());
        ASSERT_TRUE(link.establishConnection());
        ASSERT_TRUE(other.accept());
        other.sendRaw(FakeServer::lengthPrefix(length) + std::string(5000, 'z'));
        other.closeClient();
        testing::internal::CaptureStderr();
        EXPECT_EQ(link.receiveMessage(), "");
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(link.connectionClosed());
    }
}

TEST_F(ServerLink, ServerClosingEndsTheLinkAndStopsSends) {
    server.shutdownWrite();
    communication->receiveMessage();
    EXPECT_EQ(communication->getCurrentMessage(), "");
    EXPECT_TRUE(socket->connectionClosed());
    // The closed state is final, and nothing more is written.
    communication->sendMessage("(he1 0)(syn)");
    EXPECT_TRUE(server.silentFor(100));
    communication->receiveMessage();
    EXPECT_TRUE(socket->connectionClosed());
}

TEST_F(ServerLink, MessageRightBeforeTheEndIsDropped) {
    server.sendFrame("(last)");
    server.closeClient();
    settle();
    communication->receiveMessage();
    EXPECT_EQ(communication->getCurrentMessage(), "");
    EXPECT_TRUE(socket->connectionClosed());
}

TEST_F(ServerLink, WritingToAGoneServerClosesTheLinkWithoutSigpipe) {
    server.closeClient();
    // The first write may still be accepted locally; a later one fails. The
    // process must survive (no SIGPIPE) and the link must end up closed.
    for (int i = 0; i < 50 && !socket->connectionClosed(); ++i) {
        socket->sendMessage("(he1 0)(syn)");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(socket->connectionClosed());
}

TEST(ServerLinkConnect, ReportsUnreachableServersAndBadAddresses) {
    struct Case {
        std::string ip;
        int port;
        std::string reason;
    };
    const int unused = FakeServer::unusedPort();
    const std::vector<Case> cases = {
        {"127.0.0.1", unused, "refused"},
        {"localhost", 3100, "dotted-decimal"},
        {"127.1", 3100, "dotted-decimal"},
        {"256.0.0.1", 3100, "dotted-decimal"},
        {"", 3100, "dotted-decimal"},
        {"127.0.0.1", 0, "port"},
        {"127.0.0.1", 70000, "port"},
    };
    for (const Case& c : cases) {
        ServerSocketImpl link(c.ip, c.port);
        EXPECT_FALSE(link.establishConnection()) << c.ip << ":" << c.port;
        EXPECT_NE(link.getConnectionError().find(c.reason), std::string::npos)
            << c.ip << ":" << c.port << " -> " << link.getConnectionError();
        // A link that never connected is closed and reads nothing.
        EXPECT_EQ(link.receiveMessage(), "");
        EXPECT_TRUE(link.connectionClosed());
    }
}
