#include "utils/roboviz/Roboviz.h"

#include <cmath>
#include <memory>

namespace utils {
namespace roboviz {

// The viewer runs on this machine; the numeric loopback address needs no name
// service and gives one IPv4 destination.
const std::string Roboviz::ROBOVIZ_HOST = "127.0.0.1";
const std::string Roboviz::ROBOVIZ_PORT = "32769";

namespace {

// One socket for every drawing of the process, opened at the first drawing
// pass and kept: behaviours draw in every cycle, and the address lookup with
// a new socket each time cost most of such a cycle.
RobovizCommunication& sharedCommunication() {
    static RobovizCommunication communication(Roboviz::ROBOVIZ_HOST, Roboviz::ROBOVIZ_PORT);
    static const bool opened = (communication.establishConnection(), true);
    (void)opened;
    return communication;
}

// What the process's drawing passes share besides the socket.
struct DrawingCycle {
    // Put before every set name: the agent's sets are its own in the viewer.
    std::string setPrefix;
    // Whether a shape was sent in this cycle, and in the one before: the
    // viewer shows those of the last swapped cycle until the next swap.
    bool drawnThisCycle = false;
    bool drawnLastCycle = false;
};

DrawingCycle& drawingCycle() {
    static DrawingCycle cycle;
    return cycle;
}

} // namespace

Roboviz::Roboviz() : communication(sharedCommunication()), draw() {}

Roboviz::~Roboviz() = default;

void Roboviz::setAgent(const std::string& teamName, int agentNumber) {
    drawingCycle().setPrefix = teamName.empty() ? std::string() : teamName + "." + std::to_string(agentNumber) + ".";
}

void Roboviz::endCycle() {
    DrawingCycle& cycle = drawingCycle();
    const bool shown = cycle.drawnThisCycle || cycle.drawnLastCycle;
    cycle.drawnLastCycle = cycle.drawnThisCycle;
    cycle.drawnThisCycle = false;
    if (shown) {
        Roboviz roboviz;
        roboviz.swapBuffers(nullptr);
    }
}

std::string Roboviz::agentSetName(const std::string* setName) {
    const std::string& prefix = drawingCycle().setPrefix;
    return setName == nullptr ? prefix : prefix + *setName;
}

bool Roboviz::numbersFit(std::initializer_list<float> numbers) {
    for (const float number : numbers) {
        // NaN fails the comparison too.
        if (!(std::fabs(number) <= MAX_NUMBER_MAGNITUDE))
            return false;
    }
    return true;
}

void Roboviz::sendAndFree(unsigned char* buf, int bufSize, bool shape) {
    std::unique_ptr<unsigned char[]> owned(buf);
    // The viewer would read the first bytes only and reject the cut command.
    if (bufSize > MAX_DATAGRAM_LENGTH)
        return;
    communication.send(owned.get(), bufSize);
    if (shape)
        drawingCycle().drawnThisCycle = true;
}

void Roboviz::swapBuffers(const std::string* setName) {
    if (!communication.shouldDraw())
        return;
    const std::string name = agentSetName(setName);
    int bufSize = 0;
    unsigned char* buf = draw.newBufferSwap(&name, &bufSize);
    sendAndFree(buf, bufSize, false);
}

void Roboviz::drawLine(float x1, float y1, float z1, float x2, float y2, float z2, float thickness, float r,
                       float g, float b, const std::string* setName) {
    if (!numbersFit({x1, y1, z1, x2, y2, z2, thickness}) || !communication.shouldDraw())
        return;
    const float start[] = {x1, y1, z1};
    const float end[] = {x2, y2, z2};
    const float color[] = {r, g, b};
    const std::string name = agentSetName(setName);
    int bufSize = 0;
    unsigned char* buf = draw.newLine(start, end, thickness, color, &name, &bufSize);
    sendAndFree(buf, bufSize, true);
}

void Roboviz::drawCircle(float x, float y, float radius, float thickness, float r, float g, float b,
                         const std::string* setName) {
    if (!numbersFit({x, y, radius, thickness}) || !communication.shouldDraw())
        return;
    const float center[] = {x, y};
    const float color[] = {r, g, b};
    const std::string name = agentSetName(setName);
    int bufSize = 0;
    unsigned char* buf = draw.newCircle(center, radius, thickness, color, &name, &bufSize);
    sendAndFree(buf, bufSize, true);
}

void Roboviz::drawSphere(float x, float y, float z, float radius, float r, float g, float b,
                         const std::string* setName) {
    if (!numbersFit({x, y, z, radius}) || !communication.shouldDraw())
        return;
    const float position[] = {x, y, z};
    const float color[] = {r, g, b};
    const std::string name = agentSetName(setName);
    int bufSize = 0;
    unsigned char* buf = draw.newSphere(position, radius, color, &name, &bufSize);
    sendAndFree(buf, bufSize, true);
}

void Roboviz::drawPoint(float x, float y, float z, float size, float r, float g, float b,
                        const std::string* setName) {
    if (!numbersFit({x, y, z, size}) || !communication.shouldDraw())
        return;
    const float position[] = {x, y, z};
    const float color[] = {r, g, b};
    const std::string name = agentSetName(setName);
    int bufSize = 0;
    unsigned char* buf = draw.newPoint(position, size, color, &name, &bufSize);
    sendAndFree(buf, bufSize, true);
}

void Roboviz::drawPolygon(const float* vertices, int numVertices, float r, float g, float b, float a,
                          const std::string* setName) {
    for (int i = 0; i < 3 * numVertices; ++i) {
        if (!numbersFit({vertices[i]}))
            return;
    }
    if (!communication.shouldDraw())
        return;
    const float color[] = {r, g, b, a};
    const std::string name = agentSetName(setName);
    int bufSize = 0;
    unsigned char* buf = draw.newPolygon(vertices, numVertices, color, &name, &bufSize);
    sendAndFree(buf, bufSize, true);
}

void Roboviz::drawAnnotation(const std::string* text, float x, float y, float z, float r, float g, float b,
                             const std::string* setName) {
    if (!numbersFit({x, y, z}) || !communication.shouldDraw())
        return;
    const float position[] = {x, y, z};
    const float color[] = {r, g, b};
    const std::string name = agentSetName(setName);
    int bufSize = 0;
    unsigned char* buf = draw.newAnnotation(text, position, color, &name, &bufSize);
    sendAndFree(buf, bufSize, true);
}

float Roboviz::maxf(float a, float b) {
    return a > b ? a : b;
}

} // namespace roboviz
} // namespace utils
