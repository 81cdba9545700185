#include "utils/parser/ParserTreeNode.h"

namespace utils {
namespace parser {

// The nodes' own pool, so that a tree's nodes lie side by side, one to a
// cache line, and its child lists in a pool of their own: mixed in one pool,
// the lists of 16 or 32 bytes pushed every node after them off the line
// boundary, and a node spanned two lines. Never destroyed: nodes may be
// deleted during the destruction of static objects.
korvane_lib::utils::PlacePool& ParserTreeNode::places() {
    static korvane_lib::utils::PlacePool* pool = new korvane_lib::utils::PlacePool();
    return *pool;
}

// Never destroyed either: the lists belong to nodes.
korvane_lib::utils::PlacePool& ParserTreeNode::childListPlaces() {
    static korvane_lib::utils::PlacePool* pool = new korvane_lib::utils::PlacePool();
    return *pool;
}

void* ParserTreeNode::operator new(std::size_t size) {
    return places().take(size);
}

void ParserTreeNode::operator delete(void* node, std::size_t size) {
    places().give(node, size);
}

ParserTreeNode::ParserTreeNode() : level(0) {}

ParserTreeNode::~ParserTreeNode() {
    for (ParserTreeNode* child : children)
        delete child;
}

std::string ParserTreeNode::toString() const {
    std::string result = text;
    for (const ParserTreeNode* child : children) {
        if (!text.empty())
            result += ' ';
        result += '(';
        result += child->toString();
        result += ')';
    }
    return result;
}

std::string ParserTreeNode::toMonitorString() const {
    std::string result = text;
    for (const ParserTreeNode* child : children) {
        result += '\n';
        for (int i = 0; i < level + 1; ++i)
            result += "   ";
        result += '(';
        result += child->toMonitorString();
        result += ')';
    }
    return result;
}

} // namespace parser
} // namespace utils
