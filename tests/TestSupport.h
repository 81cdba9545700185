#ifndef TESTS_TESTSUPPORT_H
#define TESTS_TESTSUPPORT_H

// Helpers the test programs share; header-only, since every folder below
// tests/ is a test program of its own.

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "communication/ServerSocket.h"
#include "perception/AgentPerception.h"
#include "perception/PerceptorFactory.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace test_support {

constexpr double PI = 3.14159265358979323846;

// The steps of Perception::perceive on a message text.
struct Pipeline {
    utils::parser::Parser parser;
    perception::PerceptorFactory factory;
    perception::AgentPerception record;

    void perceive(const std::string& message) {
        std::unique_ptr<utils::parser::ParserTreeNode> root(parser.parseMessage(message));
        factory.update(*root);
        record.update(factory.getPerceptors());
    }
};

// The non-empty lines of a recorded server traffic file; throws when the file
// cannot be opened, so that a missing fixture fails the test instead of
// passing it on no data.
inline std::vector<std::string> readLines(const std::string& fixture) {
    const std::string path = std::string(KORVANE_TEST_DATA_DIR) + "/server/" + fixture;
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// A link that hands out recorded messages one by one, then reads as closed.
class RecordedSocket : public communication::ServerSocket {
public:
    explicit RecordedSocket(std::vector<std::string> lines) : lines(std::move(lines)) {}
    bool establishConnection() override { return true; }
    void closeConnection() override {}
    std::string receiveMessage() override { return next < lines.size() ? lines[next++] : std::string(); }
    void sendMessage(const std::string&) override {}
    bool connectionClosed() override { return next >= lines.size(); }

private:
    std::vector<std::string> lines;
    std::size_t next = 0;
};

} // namespace test_support

#endif
