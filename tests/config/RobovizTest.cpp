#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utils/roboviz/Roboviz.h"
#include "utils/roboviz/RobovizCommunication.h"
#include "utils/roboviz/RobovizDraw.h"

namespace {

using Bytes = std::vector<unsigned char>;
using utils::roboviz::Roboviz;
using utils::roboviz::RobovizCommunication;
using utils::roboviz::RobovizDraw;

void append(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

Bytes text0(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes numbers(std::initializer_list<const char*> texts) {
    Bytes bytes;
    for (const char* text : texts) {
        EXPECT_EQ(std::string(text).size(), 6u) << text;
        append(bytes, text);
    }
    return bytes;
}

// A stand-in viewer: a UDP socket on the viewer's port of the loopback address.
class RobovizViewer : public ::testing::Test {
protected:
    void SetUp() override {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(32769);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            GTEST_SKIP() << "UDP port 32769 on 127.0.0.1 is taken";
        timeval timeout{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    }

    void TearDown() override {
        if (fd >= 0)
            close(fd);
    }

    Bytes receive() {
        unsigned char buffer[2048];
        const ssize_t size = recv(fd, buffer, sizeof(buffer), 0);
        if (size < 0)
            return {};
        return Bytes(buffer, buffer + size);
    }

    int fd = -1;
};

TEST_F(RobovizViewer, ReceivesEachDrawingAsOneDatagramByteForByte) {
    const std::string animated = "animated";
    const std::string label = "ball";
    const float triangle[] = {0, 0, 0, 1, 0, 0, 0, 1, 0.5f};
    {
        Roboviz roboviz;
        roboviz.drawLine(0, 0, 0, 1, 2, 0.5f, 1, 1, 0, 0, &animated);
        roboviz.drawCircle(-14.75f, 123.456f, 0.5f, 2, 0, 1, 0.5f, &animated);
        roboviz.drawPolygon(triangle, 3, 1, 1.2f, -0.1f, 0.5f, nullptr);
        roboviz.drawAnnotation(&label, 1, -2, 0.25f, 0, 0, 1, &animated);
        roboviz.swapBuffers(&animated);
        roboviz.swapBuffers(nullptr);
    }

    const Bytes line = receive();
    EXPECT_EQ(line.size(), 56u);
    EXPECT_EQ(line, concat({{1, 1},
                            numbers({"0.0000", "0.0000", "0.0000", "1.0000", "2.0000", "0.5000", "1.0000"}),
                            {255, 0, 0},
                            text0("animated")}));

    EXPECT_EQ(receive(), concat({{1, 0}, numbers({"-14.75", "123.45", "0.5000", "2.0000"}), {0, 255, 127},
                                 text0("animated")}));

    const Bytes polygon = receive();
    EXPECT_EQ(polygon.size(), 62u);
    EXPECT_EQ(polygon, concat({{1, 4, 3, 255, 50, 231, 127},
                               numbers({"0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000", "0.0000",
                                        "1.0000", "0.5000"}),
                               {0}}));

    EXPECT_EQ(receive(), concat({{2, 0}, numbers({"1.0000", "-2.000", "0.2500"}), {0, 0, 255}, text0("ball"),
                                 text0("animated")}));
    EXPECT_EQ(receive(), concat({{0, 0}, text0("animated")}));
    EXPECT_EQ(receive(), (Bytes{0, 0, 0}));
}

TEST(RobovizDraw, NumbersTakeTheFirstSixCharactersWithoutOverrunningAnyBuffer) {
    struct Case {
        float value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1.0f, "1.0000"},         {-14.75f, "-14.75"},
        {123.456f, "123.45"},     {-123.456f, "-123.4"},
        {1000000.0f, "100000"},   {std::numeric_limits<float>::quiet_NaN(), "   nan"},
        {1e30f, "100000"},        {-std::numeric_limits<float>::max(), "-34028"},
        {std::numeric_limits<float>::infinity(), "   inf"},
    };
    RobovizDraw draw;
    for (const Case& c : cases) {
        unsigned char buffer[8] = {0, 0, 0, 0, 0, 0, 0xAA, 0xAA};
        EXPECT_EQ(draw.writeFloatToBuf(buffer, c.value), 6);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), c.text);
        EXPECT_EQ(buffer[6], 0xAA); // nothing beyond the six characters
    }
}

TEST(RobovizDraw, ColourComponentsWrapToTheirLowEightBits) {
    struct Case {
        float component;
        unsigned char byte;
    };
    const std::vector<Case> cases = {
        {1.0f, 255}, {0.5f, 127}, {0.0f, 0}, {1.2f, 50}, {-0.1f, 231}, {200.0f, 56},
        {1e20f, static_cast<unsigned char>(std::fmod(1e20f * 255.0f, 256.0))},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RobovizDraw::colorByte(c.component), c.byte) << c.component;
}

TEST(RobovizDraw, AgentAnnotationsCarryTheSideDependentIdAndPolygonCountFitsOneByte) {
    RobovizDraw draw;
    const float color[] = {1, 0, 0};
    const std::string text = "hi";
    struct Case {
        const std::string* text;
        bool left;
        Bytes expected;
    };
    const std::vector<Case> cases = {
        {&text, true, {2, 1, 2, 255, 0, 0, 'h', 'i', 0}},
        {&text, false, {2, 1, 130, 255, 0, 0, 'h', 'i', 0}},
        {nullptr, true, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        int size = 0;
        std::unique_ptr<unsigned char[]> buffer(draw.newAgentAnnotation(c.text, c.left, 3, color, &size));
        EXPECT_EQ(Bytes(buffer.get(), buffer.get() + size), c.expected);
    }

    std::vector<float> vertices(3 * 300, 0.0f);
    const float rgba[] = {0, 0, 0, 0};
    for (int count : {-1, 300}) {
        int size = 0;
        std::unique_ptr<unsigned char[]> buffer(draw.newPolygon(vertices.data(), count, rgba, nullptr, &size));
        const int sent = count < 0 ? 0 : 255;
        EXPECT_EQ(size, 8 + 18 * sent);
        EXPECT_EQ(buffer[2], sent);
    }
}

// With nobody listening the system refuses the datagrams: drawing pauses for
// a stretch of drawings instead of costing an undeliverable packet each time,
// and a viewer that starts listening gets the drawings again after it.
TEST(RobovizCommunication, PausesWhileNoViewerListensAndResumesForOne) {
    // A free loopback UDP port: bound for a moment, then released.
    int probe = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(probe, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(probe);
    const std::string port = std::to_string(ntohs(address.sin_port));

    RobovizCommunication communication("127.0.0.1", port);
    communication.establishConnection();
    ASSERT_TRUE(communication.isConnected());
    const unsigned char bytes[] = {0, 0, 0};
    int drawn = 0;
    for (int i = 0; i < 20; ++i) {
        if (communication.shouldDraw()) {
            communication.send(bytes, 3);
            ++drawn;
        }
    }
    // The first refusal is reported at the second datagram at the latest.
    EXPECT_LE(drawn, 3);

    const int viewer = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(viewer, 0);
    if (bind(viewer, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(viewer);
        GTEST_SKIP() << "the probed port was taken meanwhile";
    }
    timeval timeout{0, 200000};
    setsockopt(viewer, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    int firstSent = -1;
    int sentToViewer = 0;
    for (int i = 0; i < RobovizCommunication::DRAWINGS_SKIPPED_WITHOUT_VIEWER + 10; ++i) {
        if (communication.shouldDraw()) {
            communication.send(bytes, 3);
            if (firstSent < 0)
                firstSent = i;
            ++sentToViewer;
        }
    }
    unsigned char buffer[16];
    EXPECT_EQ(recv(viewer, buffer, sizeof(buffer), 0), 3);
    // The pause lasts its stretch of drawings (less those skipped above),
    // then every drawing goes to the viewer.
    EXPECT_GE(firstSent, RobovizCommunication::DRAWINGS_SKIPPED_WITHOUT_VIEWER - 20);
    EXPECT_EQ(sentToViewer, RobovizCommunication::DRAWINGS_SKIPPED_WITHOUT_VIEWER + 10 - firstSent);
    close(viewer);
}

TEST(RobovizCommunication, WithoutAnAddressNothingIsSentAndNoForeignDescriptorIsClosed) {
    // Make sure descriptor 0 is open, so closing it by mistake would be seen.
    int opened = -1;
    if (fcntl(0, F_GETFD) == -1)
        opened = open("/dev/null", O_RDONLY);
    {
        RobovizCommunication neverOpened("127.0.0.1", "32769");
        EXPECT_FALSE(neverOpened.isConnected());
        neverOpened.closeConnection();
    }
    {
        RobovizCommunication unknownService("127.0.0.1", "no-such-roboviz-service");
        unknownService.establishConnection();
        EXPECT_FALSE(unknownService.isConnected());
        const unsigned char bytes[] = {0, 0, 0};
        unknownService.send(bytes, 3);
        unknownService.closeConnection();
    }
    EXPECT_NE(fcntl(0, F_GETFD), -1);
    if (opened >= 0)
        close(opened);
}

} // namespace
