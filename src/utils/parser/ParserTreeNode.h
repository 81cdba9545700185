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
    virtual ~ParserTreeNode();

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

    // The storage nodes and their child lists come from.
    static korvane_lib::utils::PlacePool& places();

    std::string text;
    // The list's storage lies among the nodes.
    std::vector<ParserTreeNode*, korvane_lib::utils::PoolAllocator<ParserTreeNode*, &ParserTreeNode::places>> children;
    int level;
};

} // namespace parser
} // namespace utils

#endif
