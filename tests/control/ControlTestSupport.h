/*
 * Builds inputs for control tests from plain values. JSON text becomes the parameter tree that a
 * keyframe page manager loads, and a time plus joint angles become the state of a Perception. The
 * joint helpers fill and read a NaoJoints by index. The helpers keep no state between calls.
 */
#ifndef TESTS_CONTROL_CONTROL_TEST_SUPPORT_H
#define TESTS_CONTROL_CONTROL_TEST_SUPPORT_H

#include <memory>
#include <sstream>
#include <string>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "perception/AgentPerception.h"
#include "perception/Perception.h"
#include "perception/PerceptorFactory.h"
#include "representations/NaoJoints.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace control_test {

using Tree = boost::property_tree::ptree;
using Node = korvane_lib::utils::patterns::Parameter<Tree, std::string>;
using Branch = korvane_lib::utils::patterns::BranchParameter<Tree, std::string>;
using Leaf = korvane_lib::utils::patterns::LeafParameter<Tree, std::string>;
using representations::NaoJoints;

constexpr double PI = 3.14159265358979323846;

// Malformed JSON throws here, before a loader sees it. Numbers and booleans are stored as text,
// and repeated keys are all kept in order.
inline Tree jsonTree(const std::string& json) {
    std::istringstream in(json);
    Tree tree;
    boost::property_tree::read_json(in, tree);
    return tree;
}

// A "keyframe" branch with one leaf per (path, JSON text).
inline std::shared_ptr<Branch> keyframeBranch(const std::vector<std::pair<std::string, std::string>>& files) {
    auto branch = std::make_shared<Branch>();
    for (const auto& file : files) {
        auto leaf = std::make_shared<Leaf>();
        leaf->getContent() = jsonTree(file.second);
        // The path is the child's key, and it settles name clashes: b.json and c.json both define
        // "dup", and c.json's speed rate 3 wins.
        branch->addChild(file.first, leaf);
    }
    return branch;
}

// Sets the percept record's server time through a "time" percept, then its
// measured joint angles.
inline void perceive(perception::Perception& perception, double time, const NaoJoints& joints) {
    utils::parser::Parser parser;
    // std::to_string keeps six decimals, so 0.02 is sent as "(time (now 0.020000))" and finer
    // steps are lost.
    std::unique_ptr<utils::parser::ParserTreeNode> root(
        parser.parseMessage("(time (now " + std::to_string(time) + "))"));
    perception::PerceptorFactory factory;
    factory.update(*root);
    perception.getAgentPerception().update(factory.getPerceptors());
    // Assigned after the update, so these angles are what remains.
    perception.getAgentPerception().getNaoJoints() = joints;
}

inline NaoJoints uniform(double value) {
    NaoJoints joints;
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
        joints.setValue(static_cast<NaoJoints::HINGE_JOINTS>(j), value);
    return joints;
}

// The caller keeps j within 0 to NUM_HINGE_JOINTS - 1; the cast checks nothing.
inline double value(const NaoJoints& joints, int j) {
    return joints.getValue(static_cast<NaoJoints::HINGE_JOINTS>(j));
}

} // namespace control_test

#endif
