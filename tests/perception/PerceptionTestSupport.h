/*
 * Shared helpers for the perception tests: an angle conversion and a holder that parses a message
 * and owns its tree. Nodes are handed out by reference, so a holder must outlive them.
 */
#ifndef TESTS_PERCEPTION_PERCEPTIONTESTSUPPORT_H
#define TESTS_PERCEPTION_PERCEPTIONTESTSUPPORT_H

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception_test {

using test_support::PI;

inline double rad(double degrees) {
    return degrees * PI / 180.0;
}

using test_support::Pipeline;

// A parsed message that keeps its tree alive; node(i) is the i-th top-level expression.
struct ParsedMessage {
    std::unique_ptr<utils::parser::ParserTreeNode> root;

    explicit ParsedMessage(const std::string& message) {
        utils::parser::Parser parser;
        // root takes over the raw pointer, so the tree stays usable after the local parser is
        // gone.
        root.reset(parser.parseMessage(message));
    }
    utils::parser::ParserTreeNode& node(std::size_t i = 0) { return *root->children.at(i); }
};

using test_support::readLines;

} // namespace perception_test

#endif
