#ifndef UTILS_PARSER_PARSERTREENODE_H
#define UTILS_PARSER_PARSERTREENODE_H

#include <cstddef>
#include <string>
#include <vector>

#include "korvane_lib/utils/PlacePool.h"
#include "korvane_lib/utils/PoolAllocator.h"

namespace utils {
namespace parser {

// One parenthesised expression of a server message: the text standing
// directly inside its parentheses and its sub-expressions, in message order.
// A node owns its children.
class ParserTreeNode {
public:
    ParserTreeNode();
    // Not virtual: nothing derives from a node, and without a table pointer
    // a node takes 64 bytes, one cache line.
    ~ParserTreeNode();

    ParserTreeNode(const ParserTreeNode&) = delete;
    ParserTreeNode& operator=(const ParserTreeNode&) = delete;

    // Nodes are placed side by side in blocks that are kept for the
    // process's life, and a deleted node's place is taken by the next new
    // one. A message's tree then lies in a few neighbouring pages, mostly in
    // the order the parser builds it, instead of wherever the heap had room:
    // reading it after the agent slept touches fewer pages and lets the
    // processor fetch ahead. Ownership is unchanged (new and delete).
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size);

    // The expression rebuilt on one line: text, then " (child)" per child.
    std::string toString() const;
    // The tree laid out with one expression per line, indented by level.
    std::string toMonitorString() const;

    // The storage the nodes come from: nothing but nodes, each in a place
    // of its own cache line.
    static korvane_lib::utils::PlacePool& places();
    // The storage of the nodes' child lists, side by side among themselves.
    static korvane_lib::utils::PlacePool& childListPlaces();

    std::string text;
    // The list's storage lies among the other nodes' lists.
    std::vector<ParserTreeNode*, korvane_lib::utils::PoolAllocator<ParserTreeNode*, &ParserTreeNode::childListPlaces>> children;
    int level;
};

} // namespace parser
} // namespace utils

#endif
