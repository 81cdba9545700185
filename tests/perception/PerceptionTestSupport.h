#ifndef TESTS_PERCEPTION_PERCEPTIONTESTSUPPORT_H
#define TESTS_PERCEPTION_PERCEPTIONTESTSUPPORT_H

#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "perception/AgentPerception.h"
#include "perception/PerceptorFactory.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception_test {

constexpr double PI = 3.14159265358979323846;

inline double rad(double degrees) {
    return degrees * PI / 180.0;
}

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

// A parsed message that keeps its tree alive; node(i) is the i-th top-level expression.
struct ParsedMessage {
    std::unique_ptr<utils::parser::ParserTreeNode> root;

    explicit ParsedMessage(const std::string& message) {
        utils::parser::Parser parser;
        root.reset(parser.parseMessage(message));
    }
    utils::parser::ParserTreeNode& node(std::size_t i = 0) { return *root->children.at(i); }
};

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

} // namespace perception_test

#endif
