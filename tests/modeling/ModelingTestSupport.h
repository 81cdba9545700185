#ifndef TESTS_MODELING_MODELINGTESTSUPPORT_H
#define TESTS_MODELING_MODELINGTESTSUPPORT_H

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/Control.h"
#include "korvane_lib/math/Pose2D.h"
#include "perception/AgentPerception.h"
#include "perception/PerceptorFactory.h"
#include "representations/NaoJoints.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace modeling_test {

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

// Motion control as modeling sees it: a fixed odometry.
class FakeControl : public control::Control {
public:
    korvane_lib::math::Pose2D odometry;
    representations::NaoJoints commands;
    korvane_lib::math::Pose2D getWalkOdometry() override { return odometry; }
    representations::NaoJoints& getJointsCommands() override { return commands; }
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

} // namespace modeling_test

#endif
