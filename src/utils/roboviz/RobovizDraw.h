#ifndef UTILS_ROBOVIZ_ROBOVIZ_DRAW_H
#define UTILS_ROBOVIZ_ROBOVIZ_DRAW_H

#include <string>

namespace utils {
namespace roboviz {

// Builds the byte images of the RoboViz draw commands. Each builder allocates an
// array of exactly the datagram's length (freed by the caller with delete[]),
// stores the length through its last argument and returns the array.
//
// Numbers travel as exactly six characters: the first six of their "%6f" text.
// Colour components travel as one byte: the component clamped to 0..1, times
// 255, truncated toward zero (NaN as 0). Texts travel with a terminating NUL; an
// absent text (null pointer) is a single NUL.
class RobovizDraw {
public:
    RobovizDraw();
    virtual ~RobovizDraw();

    unsigned char* newBufferSwap(const std::string* setName, int* bufSize);
    unsigned char* newCircle(const float* center, float radius, float thickness, const float* color,
                             const std::string* setName, int* bufSize);
    unsigned char* newLine(const float* start, const float* end, float thickness, const float* color,
                           const std::string* setName, int* bufSize);
    unsigned char* newPoint(const float* position, float size, const float* color, const std::string* setName,
                            int* bufSize);
    unsigned char* newSphere(const float* position, float radius, const float* color, const std::string* setName,
                             int* bufSize);
    // At most 255 vertices travel (the count is one byte); a negative count is taken as 0.
    unsigned char* newPolygon(const float* vertices, int numVertices, const float* color, const std::string* setName,
                              int* bufSize);
    unsigned char* newAnnotation(const std::string* text, const float* position, const float* color,
                                 const std::string* setName, int* bufSize);
    // A null text gives the command that removes the agent's annotation.
    unsigned char* newAgentAnnotation(const std::string* text, bool leftTeam, int agentNumber, const float* color,
                                      int* bufSize);

    int writeCharToBuf(unsigned char* buf, unsigned char value);
    int writeFloatToBuf(unsigned char* buf, float value);
    int writeColorToBuf(unsigned char* buf, const float* color, int channels);
    int writeStringToBuf(unsigned char* buf, const std::string* text);

    // The byte that a colour component travels as.
    static unsigned char colorByte(float component);

private:
    static int textLength(const std::string* text);
    // A point (shape 2) or a sphere (shape 3): position, size or radius, colour, set name.
    unsigned char* newPositionedShape(unsigned char shape, const float* position, float extent, const float* color,
                                      const std::string* setName, int* bufSize);
};

} // namespace roboviz
} // namespace utils

#endif
