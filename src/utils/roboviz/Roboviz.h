#ifndef UTILS_ROBOVIZ_ROBOVIZ_H
#define UTILS_ROBOVIZ_ROBOVIZ_H

#include <initializer_list>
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
//
// The viewer keeps what is drawn into a set hidden until the set is swapped,
// and a swap acts on every set whose name begins with the swapped name. Once
// the agent is named (setAgent), its sets reach the viewer under the agent's
// own prefix ("animated" of agent 10 of team Korvane as "Korvane.10.animated"),
// and endCycle, once per cycle after the cycle's drawing, swaps all of them
// and no other agent's.
//
// A shape the viewer would reject is not sent: one with a number that is not
// finite or that six characters cannot hold, or one longer than the viewer
// reads of a datagram. Colour components are shares of 1 and are clamped to
// 0..1.
class Roboviz {
public:
    static const std::string ROBOVIZ_HOST;
    static const std::string ROBOVIZ_PORT;
    // The viewer reads at most this many bytes of a datagram.
    static constexpr int MAX_DATAGRAM_LENGTH = 512;
    // Numbers travel as six characters: larger magnitudes would be cut.
    static constexpr float MAX_NUMBER_MAGNITUDE = 99999.0f;

    Roboviz();
    virtual ~Roboviz();

    Roboviz(const Roboviz&) = delete;
    Roboviz& operator=(const Roboviz&) = delete;

    // Names the process's drawing sets after its agent: "<team>.<number>." is
    // put before every set name. An empty team name puts nothing before them.
    static void setAgent(const std::string& teamName, int agentNumber);

    // Ends the cycle's drawing: swaps every set of the agent, so the viewer
    // shows what this cycle drew (and clears what the previous cycle drew).
    // Sends nothing while the agent draws nothing.
    static void endCycle();

    // A null set swaps every set of the agent (every set of every agent
    // while the agent is not named).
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
    // Sends a built datagram unless it is longer than the viewer reads, and
    // frees it; a shape sent counts as drawn in this cycle.
    void sendAndFree(unsigned char* buf, int bufSize, bool shape);
    static bool numbersFit(std::initializer_list<float> numbers);
    // The set's name as the viewer receives it.
    static std::string agentSetName(const std::string* setName);

    RobovizCommunication& communication;
    RobovizDraw draw;
};

} // namespace roboviz
} // namespace utils

#endif
