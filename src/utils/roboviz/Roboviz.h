#ifndef UTILS_ROBOVIZ_ROBOVIZ_H
#define UTILS_ROBOVIZ_ROBOVIZ_H

#include <string>

#include "utils/roboviz/RobovizCommunication.h"
#include "utils/roboviz/RobovizDraw.h"

namespace utils {
namespace roboviz {

// Debug drawing in the RoboViz viewer. Made on the spot for one drawing pass:
// every drawing call sends one datagram through the process's one UDP socket
// toward the viewer, which the first drawing pass opens and which stays open
// until the process ends. Nothing is read back, and when the viewer's address
// could not be resolved drawing does nothing.
class Roboviz {
public:
    static const std::string ROBOVIZ_HOST;
    static const std::string ROBOVIZ_PORT;

    Roboviz();
    virtual ~Roboviz();

    Roboviz(const Roboviz&) = delete;
    Roboviz& operator=(const Roboviz&) = delete;

    void swapBuffers(const std::string* setName);
    void drawLine(float x1, float y1, float z1, float x2, float y2, float z2, float thickness, float r, float g,
                  float b, const std::string* setName);
    void drawCircle(float x, float y, float radius, float thickness, float r, float g, float b,
                    const std::string* setName);
    void drawSphere(float x, float y, float z, float radius, float r, float g, float b, const std::string* setName);
    void drawPoint(float x, float y, float z, float size, float r, float g, float b, const std::string* setName);
    void drawPolygon(const float* vertices, int numVertices, float r, float g, float b, float a,
                     const std::string* setName);
    void drawAnnotation(const std::string* text, float x, float y, float z, float r, float g, float b,
                        const std::string* setName);

    static float maxf(float a, float b);

private:
    void sendAndFree(unsigned char* buf, int bufSize);

    RobovizCommunication& communication;
    RobovizDraw draw;
};

} // namespace roboviz
} // namespace utils

#endif
