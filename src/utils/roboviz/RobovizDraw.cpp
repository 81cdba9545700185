/*
 * Lays out draw commands as byte arrays. Each builder first adds up the exact length of its
 * command, allocates that many bytes, then moves a write pointer through them by the count that
 * each write helper returns. The helpers check no bounds, so the length formula and the sequence
 * of writes in a builder must change together. No state is kept between calls, so builders can be
 * called in any order. Neither the magnitude of a number nor the total length is limited here;
 * Roboviz tests the numbers before it calls a builder and the length before it sends.
 */
#include "utils/roboviz/RobovizDraw.h"

#include <cstdio>
#include <cstring>

namespace utils {
namespace roboviz {

namespace {
// Used both in the length formulas and as the number of characters copied, so the two cannot drift
// apart.
const int NUMBER_LENGTH = 6;
} // namespace

RobovizDraw::RobovizDraw() = default;

RobovizDraw::~RobovizDraw() = default;

// Must give exactly what writeStringToBuf returns for the same text: "ball" takes 5 bytes, a null
// pointer 1.
int RobovizDraw::textLength(const std::string* text) {
    return text == nullptr ? 1 : static_cast<int>(text->size()) + 1;
}

unsigned char RobovizDraw::colorByte(float component) {
    // A component outside 0..1 is as full or as empty as the byte holds; the
    // low eight bits of a larger product would give an unrelated shade.
    if (!(component > 0.0f))
        return 0;
    if (component >= 1.0f)
        return 255;
    // The product is cut, not rounded: 0.5 gives 127.5 and travels as 127.
    return static_cast<unsigned char>(static_cast<int>(component * 255.0f));
}

int RobovizDraw::writeCharToBuf(unsigned char* buf, unsigned char value) {
    *buf = value;
    return 1;
}

int RobovizDraw::writeFloatToBuf(unsigned char* buf, float value) {
    // "%6f" is at least six characters wide, so the first six are always there;
    // snprintf cuts longer texts at the end of the scratch buffer.
    char text[32];
    std::snprintf(text, sizeof(text), "%6f", static_cast<double>(value));
    // Copies without the NUL, and cuts rather than rounds: 1.5 becomes "1.500000" and travels as
    // "1.5000". A whole part longer than six characters would lose digits and read as another
    // number: 1234567 would travel as "123456".
    std::memcpy(buf, text, NUMBER_LENGTH);
    return NUMBER_LENGTH;
}

// The caller's array must hold at least as many components as channels says: the builders pass 3,
// or 4 for a polygon, whose colour includes alpha.
int RobovizDraw::writeColorToBuf(unsigned char* buf, const float* color, int channels) {
    if (channels <= 0)
        return 0;
    for (int i = 0; i < channels; ++i)
        buf[i] = colorByte(color[i]);
    return channels;
}

int RobovizDraw::writeStringToBuf(unsigned char* buf, const std::string* text) {
    if (text == nullptr) {
        *buf = 0;
        return 1;
    }
    std::memcpy(buf, text->data(), text->size());
    buf[text->size()] = 0;
    return static_cast<int>(text->size()) + 1;
}

// A null name gives the three bytes 0, 0, 0, the same as an empty name.
unsigned char* RobovizDraw::newBufferSwap(const std::string* setName, int* bufSize) {
    *bufSize = 2 + textLength(setName);
    unsigned char* buf = new unsigned char[*bufSize];
    unsigned char* p = buf;
    p += writeCharToBuf(p, 0);
    p += writeCharToBuf(p, 0);
    writeStringToBuf(p, setName);
    return buf;
}

unsigned char* RobovizDraw::newCircle(const float* center, float radius, float thickness, const float* color,
                                      const std::string* setName, int* bufSize) {
    *bufSize = 2 + 4 * NUMBER_LENGTH + 3 + textLength(setName);
    // The four numbers are two coordinates, radius and thickness, as a circle has no height: 29
    // bytes before the name.
    unsigned char* buf = new unsigned char[*bufSize];
    unsigned char* p = buf;
    p += writeCharToBuf(p, 1);
    p += writeCharToBuf(p, 0);
    p += writeFloatToBuf(p, center[0]);
    p += writeFloatToBuf(p, center[1]);
    p += writeFloatToBuf(p, radius);
    p += writeFloatToBuf(p, thickness);
    p += writeColorToBuf(p, color, 3);
    writeStringToBuf(p, setName);
    return buf;
}

unsigned char* RobovizDraw::newLine(const float* start, const float* end, float thickness, const float* color,
                                    const std::string* setName, int* bufSize) {
    *bufSize = 2 + 7 * NUMBER_LENGTH + 3 + textLength(setName);
    // Seven numbers, two points of three coordinates and the thickness, make 47 bytes before the
    // name.
    unsigned char* buf = new unsigned char[*bufSize];
    unsigned char* p = buf;
    p += writeCharToBuf(p, 1);
    p += writeCharToBuf(p, 1);
    for (int i = 0; i < 3; ++i)
        p += writeFloatToBuf(p, start[i]);
    for (int i = 0; i < 3; ++i)
        p += writeFloatToBuf(p, end[i]);
    p += writeFloatToBuf(p, thickness);
    p += writeColorToBuf(p, color, 3);
    writeStringToBuf(p, setName);
    return buf;
}

unsigned char* RobovizDraw::newPoint(const float* position, float size, const float* color,
                                     const std::string* setName, int* bufSize) {
    return newPositionedShape(2, position, size, color, setName, bufSize);
}

unsigned char* RobovizDraw::newSphere(const float* position, float radius, const float* color,
                                      const std::string* setName, int* bufSize) {
    return newPositionedShape(3, position, radius, color, setName, bufSize);
}

// Both shapes share one layout and differ only in the second byte, so a change here alters points
// and spheres alike.
unsigned char* RobovizDraw::newPositionedShape(unsigned char shape, const float* position, float extent,
                                               const float* color, const std::string* setName, int* bufSize) {
    *bufSize = 2 + 4 * NUMBER_LENGTH + 3 + textLength(setName);
    unsigned char* buf = new unsigned char[*bufSize];
    unsigned char* p = buf;
    p += writeCharToBuf(p, 1);
    p += writeCharToBuf(p, shape);
    for (int i = 0; i < 3; ++i)
        p += writeFloatToBuf(p, position[i]);
    p += writeFloatToBuf(p, extent);
    p += writeColorToBuf(p, color, 3);
    writeStringToBuf(p, setName);
    return buf;
}

unsigned char* RobovizDraw::newPolygon(const float* vertices, int numVertices, const float* color,
                                       const std::string* setName, int* bufSize) {
    // The count travels in one byte: never announce or write more vertices than it holds.
    const int count = numVertices < 0 ? 0 : (numVertices > 255 ? 255 : numVertices);
    *bufSize = 3 + 4 + 3 * NUMBER_LENGTH * count + textLength(setName);
    // Each vertex adds 18 bytes, so a triangle takes 61 before the name. With an empty name, 28
    // vertices make exactly 512 bytes, the most that Roboviz sends; the one-byte count allows far
    // more.
    unsigned char* buf = new unsigned char[*bufSize];
    unsigned char* p = buf;
    p += writeCharToBuf(p, 1);
    p += writeCharToBuf(p, 4);
    p += writeCharToBuf(p, static_cast<unsigned char>(count));
    p += writeColorToBuf(p, color, 4);
    // Runs to the limited count, not numVertices, since the array was sized for that many
    // vertices.
    for (int i = 0; i < 3 * count; ++i)
        p += writeFloatToBuf(p, vertices[i]);
    writeStringToBuf(p, setName);
    return buf;
}

unsigned char* RobovizDraw::newAnnotation(const std::string* text, const float* position, const float* color,
                                          const std::string* setName, int* bufSize) {
    *bufSize = 2 + 3 * NUMBER_LENGTH + 3 + textLength(text) + textLength(setName);
    unsigned char* buf = new unsigned char[*bufSize];
    unsigned char* p = buf;
    p += writeCharToBuf(p, 2);
    p += writeCharToBuf(p, 0);
    for (int i = 0; i < 3; ++i)
        p += writeFloatToBuf(p, position[i]);
    p += writeColorToBuf(p, color, 3);
    // The pointer must advance past this text's NUL, which separates it from the set name that
    // follows.
    p += writeStringToBuf(p, text);
    writeStringToBuf(p, setName);
    return buf;
}

unsigned char* RobovizDraw::newAgentAnnotation(const std::string* text, bool leftTeam, int agentNumber,
                                               const float* color, int* bufSize) {
    // Both teams share one byte: the left team's numbers start at 0 and the right team's at 128,
    // so number 10 is 9 on the left and 137 on the right.
    const unsigned char agentId =
        static_cast<unsigned char>((leftTeam ? agentNumber - 1 : agentNumber + 127) & 0xFF);
    // The removal command ends after the agent's byte; color is not read and may be null here.
    if (text == nullptr) {
        *bufSize = 3;
        unsigned char* buf = new unsigned char[*bufSize];
        buf[0] = 2;
        buf[1] = 2;
        buf[2] = agentId;
        return buf;
    }
    *bufSize = 3 + 3 + textLength(text);
    unsigned char* buf = new unsigned char[*bufSize];
    unsigned char* p = buf;
    p += writeCharToBuf(p, 2);
    p += writeCharToBuf(p, 1);
    p += writeCharToBuf(p, agentId);
    p += writeColorToBuf(p, color, 3);
    writeStringToBuf(p, text);
    return buf;
}

} // namespace roboviz
} // namespace utils
