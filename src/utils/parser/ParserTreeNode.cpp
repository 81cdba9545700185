#include "utils/parser/ParserTreeNode.h"

#include "korvane_lib/utils/PlacePool.h"

namespace utils {
namespace parser {

namespace {

// The nodes' own pool, so that a tree's nodes lie among themselves. Never
// destroyed: nodes may be deleted during the destruction of static objects.
korvane_lib::utils::PlacePool& nodePlaces() {
    static korvane_lib::utils::PlacePool* places = new korvane_lib::utils::PlacePool();
    return *places;
}

} // namespace

void* ParserTreeNode::operator new(std::size_t size) {
    return nodePlaces().take(size);
}

void ParserTreeNode::operator delete(void* node, std::size_t size) {
    nodePlaces().give(node, size);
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
