/*
 * Checks the two node kinds of the parameter tree: a branch holds keyed children and no content, a
 * leaf holds content and no children. Both share the Parameter interface, so an operation that a
 * kind does not support raises at run time.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "korvane_lib/utils/patterns/Parameter.h"

namespace {

using Content = boost::property_tree::ptree;
using Node = korvane_lib::utils::patterns::Parameter<Content, std::string>;
using Branch = korvane_lib::utils::patterns::BranchParameter<Content, std::string>;
using Leaf = korvane_lib::utils::patterns::LeafParameter<Content, std::string>;

TEST(ParameterTree, BranchKeepsFirstChildPerKeyAndIteratesInKeyOrder) {
    auto branch = std::make_shared<Branch>();
    EXPECT_FALSE(branch->hasChild());

    auto firstB = std::make_shared<Leaf>();
    auto a = std::make_shared<Leaf>();
    auto secondB = std::make_shared<Leaf>();
    auto upperB = std::make_shared<Leaf>();
    branch->addChild("b", firstB);
    EXPECT_TRUE(branch->hasChild());
    branch->addChild("a", a);
    // A second child under a taken key is dropped without an error; the first one stays.
    branch->addChild("b", secondB);
    branch->addChild("B", upperB);

    std::string order;
    for (auto& child : branch->getChildren())
        order += child.first;
    EXPECT_EQ(order, "Bab"); // byte order; keys differing in case are distinct
    // Addresses are compared because the leaves are all empty and could not be told apart by
    // content.
    EXPECT_EQ(&branch->getChild("b"), firstB.get());
    EXPECT_EQ(&branch->getChild("B"), upperB.get());
}

TEST(ParameterTree, UnsupportedOperationsAndAbsentKeysRaise) {
    Branch branch;
    try {
        branch.getChild("");
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& error) {
        // This text is the standard library's own, so another library may word it differently.
        EXPECT_STREQ(error.what(), "map::at");
    }
    // std::bad_function_call marks an unsupported operation, std::out_of_range a missing key.
    EXPECT_THROW(branch.getContent(), std::bad_function_call);

    Leaf leaf;
    EXPECT_FALSE(leaf.hasChild());
    EXPECT_THROW(leaf.getChild("x"), std::bad_function_call);
    EXPECT_THROW(leaf.getChildren(), std::bad_function_call);
}

TEST(ParameterTree, LeafContentIsModifiedInPlace) {
    auto leaf = std::make_shared<Leaf>();
    std::shared_ptr<Node> node = leaf;
    EXPECT_TRUE(node->getContent().empty());
    node->getContent().put("max_vy", "0.2");
    // Both pointers reach the same object, so getContent must return a reference; a copy would
    // lose the put above.
    EXPECT_EQ(&node->getContent(), &leaf->getContent());
    EXPECT_EQ(leaf->getContent().get<std::string>("max_vy"), "0.2");
}

} // namespace
