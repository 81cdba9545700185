#include "utils/roboviz/Roboviz.h"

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

} // namespace

Roboviz::Roboviz() : communication(sharedCommunication()), draw() {}

Roboviz::~Roboviz() = default;

void Roboviz::sendAndFree(unsigned char* buf, int bufSize) {
    std::unique_ptr<unsigned char[]> owned(buf);
    communication.send(owned.get(), bufSize);
}

void Roboviz::swapBuffers(const std::string* setName) {
    if (!communication.shouldDraw())
        return;
    int bufSize = 0;
    unsigned char* buf = draw.newBufferSwap(setName, &bufSize);
    sendAndFree(buf, bufSize);
}

void Roboviz::drawLine(float x1, float y1, float z1, float x2, float y2, float z2, float thickness, float r,
                       float g, float b, const std::string* setName) {
    if (!communication.shouldDraw())
        return;
    const float start[] = {x1, y1, z1};
    const float end[] = {x2, y2, z2};
    const float color[] = {r, g, b};
    int bufSize = 0;
    unsigned char* buf = draw.newLine(start, end, thickness, color, setName, &bufSize);
    sendAndFree(buf, bufSize);
}

void Roboviz::drawCircle(float x, float y, float radius, float thickness, float r, float g, float b,
                         const std::string* setName) {
    if (!communication.shouldDraw())
        return;
    const float center[] = {x, y};
    const float color[] = {r, g, b};
    int bufSize = 0;
    unsigned char* buf = draw.newCircle(center, radius, thickness, color, setName, &bufSize);
    sendAndFree(buf, bufSize);
}

void Roboviz::drawSphere(float x, float y, float z, float radius, float r, float g, float b,
                         const std::string* setName) {
    if (!communication.shouldDraw())
        return;
    const float position[] = {x, y, z};
    const float color[] = {r, g, b};
    int bufSize = 0;
    unsigned char* buf = draw.newSphere(position, radius, color, setName, &bufSize);
    sendAndFree(buf, bufSize);
}

void Roboviz::drawPoint(float x, float y, float z, float size, float r, float g, float b,
                        const std::string* setName) {
    if (!communication.shouldDraw())
        return;
    const float position[] = {x, y, z};
    const float color[] = {r, g, b};
    int bufSize = 0;
    unsigned char* buf = draw.newPoint(position, size, color, setName, &bufSize);
    sendAndFree(buf, bufSize);
}

void Roboviz::drawPolygon(const float* vertices, int numVertices, float r, float g, float b, float a,
                          const std::string* setName) {
    if (!communication.shouldDraw())
        return;
    const float color[] = {r, g, b, a};
    int bufSize = 0;
    unsigned char* buf = draw.newPolygon(vertices, numVertices, color, setName, &bufSize);
    sendAndFree(buf, bufSize);
}

void Roboviz::drawAnnotation(const std::string* text, float x, float y, float z, float r, float g, float b,
                             const std::string* setName) {
    if (!communication.shouldDraw())
        return;
    const float position[] = {x, y, z};
    const float color[] = {r, g, b};
    int bufSize = 0;
    unsigned char* buf = draw.newAnnotation(text, position, color, setName, &bufSize);
    sendAndFree(buf, bufSize);
}

float Roboviz::maxf(float a, float b) {
    return a > b ? a : b;
}

} // namespace roboviz
} // namespace utils
