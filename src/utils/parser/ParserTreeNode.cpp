#include "utils/parser/ParserTreeNode.h"

namespace utils {
namespace parser {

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
