#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RobovizViewerModel.h"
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
        // Set names as they are given, and no swap left over from drawings
        // made before.
        Roboviz::setAgent("", 0);
        Roboviz::endCycle();
        Roboviz::endCycle();
        unsigned char buffer[2048];
        while (recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT) >= 0) {
        }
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
    EXPECT_EQ(polygon, concat({{1, 4, 3, 255, 255, 0, 127},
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

// A component beyond its range is as full or as empty as a byte holds: wrapped,
// 255 (a component given on the byte scale) would come out as 1, near black.
TEST(RobovizDraw, ColourComponentsClampToTheirRange) {
    struct Case {
        float component;
        unsigned char byte;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {1.0f, 255},   {0.5f, 127},      {0.0f, 0},   {1.2f, 255}, {-0.1f, 0},   {200.0f, 255}, {255.0f, 255},
        {1e20f, 255},  {inf, 255},       {-inf, 0},   {-1e20f, 0}, {1e-30f, 0},  {0.999f, 254},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RobovizDraw::colorByte(c.component), c.byte) << c.component;
    // Every byte value given as a share of 1, as the behaviours give theirs,
    // comes out as itself.
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(RobovizDraw::colorByte(static_cast<float>(value) / 255.0f), value);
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

namespace agent_drawing {

using test_support::RobovizViewerModel;

const std::string TEAM = "Viewertest";

// A viewer that sees the drawings of agents of the team TEAM, cycle by cycle.
class RobovizAgentDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        if (!viewer.listen())
            GTEST_SKIP() << "UDP port 32769 on 127.0.0.1 is taken";
        // No swap left over from drawings made before.
        Roboviz::endCycle();
        Roboviz::endCycle();
        viewer.receiveWaiting();
    }

    void TearDown() override { Roboviz::setAgent("", 0); }

    // What has arrived from the team since, handed to the viewer.
    std::vector<Bytes> arrived() {
        return viewer.apply(RobovizViewerModel::naming(viewer.receiveWaiting(), TEAM + "."));
    }

    std::vector<Bytes> endCycle() {
        Roboviz::endCycle();
        return arrived();
    }

    RobovizViewerModel viewer;
};

void drawUpright(float x, const std::string& set) {
    Roboviz roboviz;
    roboviz.drawLine(x, 0, 0, x, 0, 0.5f, 1, 1, 1, 1, &set);
}

// Each cycle's shapes, then one swap of the agent's own sets: the viewer shows
// what the cycle drew, nothing hidden piles up, and another agent's sets stay
// as that agent last showed them (agent 1's swap is no prefix of agent 10's).
TEST_F(RobovizAgentDrawing, EachCycleShowsWhatItDrewAndNoOtherAgentsSets) {
    const std::string animated = "animated";
    const std::string line = "animated.line";

    Roboviz::setAgent(TEAM, 10);
    drawUpright(10, animated);
    endCycle();
    ASSERT_EQ(viewer.shown(TEAM + ".10.animated").size(), 1u);

    Roboviz::setAgent(TEAM, 1);
    struct Cycle {
        std::vector<std::pair<float, const std::string*>> lines;
        std::vector<float> shownAnimated;
        std::vector<float> shownLine;
    };
    const std::vector<Cycle> cycles = {
        {{{1, &animated}, {2, &line}, {3, &animated}}, {1, 3}, {2}},
        {{{4, &animated}}, {4}, {}},
        {{}, {}, {}},
    };
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        for (const auto& drawn : cycles[i].lines)
            drawUpright(drawn.first, *drawn.second);
        const std::vector<Bytes> datagrams = endCycle();
        ASSERT_EQ(datagrams.size(), cycles[i].lines.size() + 1) << "cycle " << i;
        for (std::size_t k = 0; k + 1 < datagrams.size(); ++k)
            EXPECT_EQ(datagrams[k][0], 1) << "cycle " << i << ": a shape before the swap";
        EXPECT_EQ(datagrams.back(), concat({{0, 0}, text0(TEAM + ".1.")})) << "cycle " << i;

        const auto xs = [&](const std::string& set) {
            std::vector<float> result;
            for (const RobovizViewerModel::Shape& shape : viewer.shown(set))
                result.push_back(shape.numbers[0]);
            return result;
        };
        EXPECT_EQ(xs(TEAM + ".1.animated"), cycles[i].shownAnimated) << "cycle " << i;
        EXPECT_EQ(xs(TEAM + ".1.animated.line"), cycles[i].shownLine) << "cycle " << i;
        EXPECT_EQ(xs(TEAM + ".10.animated"), std::vector<float>{10}) << "cycle " << i;
        for (const auto& set : viewer.sets)
            EXPECT_TRUE(set.second.hidden.empty()) << "cycle " << i << ": " << set.first;
    }
    // The viewer shows nothing of the agent now: quiet cycles send nothing.
    EXPECT_TRUE(endCycle().empty());
    EXPECT_TRUE(viewer.errors.empty()) << viewer.errors.front();
}

// A shape is sent only as the viewer can read it: every number finite and
// within what six characters hold, and all of it within the 512 bytes that
// the viewer reads of a datagram. The set "animated" of agent 10 of the team
// travels as a name of 22 characters.
TEST_F(RobovizAgentDrawing, ShapesTheViewerWouldRejectAreNotSent) {
    Roboviz::setAgent(TEAM, 10);
    const std::string set = "animated";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto polygon = [&](int count, float value) {
        return [=](Roboviz& r) {
            std::vector<float> vertices(3 * static_cast<std::size_t>(count), 1.0f);
            vertices[vertices.size() - 1] = value;
            r.drawPolygon(vertices.data(), count, 1, 0, 0, 1, &set);
        };
    };
    const auto annotation = [&](std::size_t length, float x) {
        return [=](Roboviz& r) {
            const std::string text(length, 'a');
            r.drawAnnotation(&text, x, 0, 0, 1, 1, 1, &set);
        };
    };
    struct Case {
        const char* what;
        std::function<void(Roboviz&)> draw;
        std::size_t length; // 0: not sent
    };
    const std::vector<Case> cases = {
        {"line", [&](Roboviz& r) { r.drawLine(1, 2, 0, 3, 4, 0.5f, 1, 1, 0, 0, &set); }, 70},
        {"line from NaN", [&](Roboviz& r) { r.drawLine(nan, 2, 0, 3, 4, 0.5f, 1, 1, 0, 0, &set); }, 0},
        {"line to infinity", [&](Roboviz& r) { r.drawLine(1, 2, 0, 3, 4, inf, 1, 1, 0, 0, &set); }, 0},
        {"line of NaN thickness", [&](Roboviz& r) { r.drawLine(1, 2, 0, 3, 4, 0, nan, 1, 0, 0, &set); }, 0},
        {"line at -99999", [&](Roboviz& r) { r.drawLine(-99999, 2, 0, 3, 4, 0, 1, 1, 0, 0, &set); }, 70},
        {"line at -100000 (cut)", [&](Roboviz& r) { r.drawLine(-100000, 2, 0, 3, 4, 0, 1, 1, 0, 0, &set); }, 0},
        {"line at 1e6 (cut)", [&](Roboviz& r) { r.drawLine(1e6f, 2, 0, 3, 4, 0, 1, 1, 0, 0, &set); }, 0},
        {"circle of -inf radius", [&](Roboviz& r) { r.drawCircle(1, 2, -inf, 1, 0, 0, 1, &set); }, 0},
        {"circle", [&](Roboviz& r) { r.drawCircle(1, 2, 0.5f, 1, 0, 0, 1, &set); }, 52},
        {"point of NaN size", [&](Roboviz& r) { r.drawPoint(1, 2, 3, nan, 0, 0, 1, &set); }, 0},
        {"sphere at NaN", [&](Roboviz& r) { r.drawSphere(1, nan, 3, 0.1f, 0, 0, 1, &set); }, 0},
        {"polygon of 26 vertices", polygon(26, 1.0f), 8 + 18 * 26 + 22},
        {"polygon of 27 vertices", polygon(27, 1.0f), 0},
        {"polygon of 300 vertices", polygon(300, 1.0f), 0},
        {"polygon with a NaN vertex", polygon(3, nan), 0},
        {"annotation of 512 bytes", annotation(465, 1.0f), 512},
        {"annotation of 513 bytes", annotation(466, 1.0f), 0},
        {"annotation at infinity", annotation(4, -inf), 0},
    };
    for (const Case& c : cases) {
        {
            Roboviz roboviz;
            c.draw(roboviz);
        }
        const std::vector<Bytes> datagrams = arrived();
        if (c.length == 0) {
            EXPECT_TRUE(datagrams.empty()) << c.what;
        } else {
            ASSERT_EQ(datagrams.size(), 1u) << c.what;
            EXPECT_EQ(datagrams[0].size(), c.length) << c.what;
        }
    }
    // All that was sent the viewer read, and it shows it after the swap.
    endCycle();
    EXPECT_TRUE(viewer.errors.empty()) << viewer.errors.front();
    EXPECT_EQ(viewer.shown(TEAM + ".10.animated").size(), 5u);
}

} // namespace agent_drawing
