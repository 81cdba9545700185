#ifndef UTILS_PARSER_PARSERTREENODE_H
#define UTILS_PARSER_PARSERTREENODE_H

#include <string>
#include <vector>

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

    // The expression rebuilt on one line: text, then " (child)" per child.
    std::string toString() const;
    // The tree laid out with one expression per line, indented by level.
    std::string toMonitorString() const;

    std::string text;
    std::vector<ParserTreeNode*> children;
    int level;
};

} // namespace parser
} // namespace utils

#endif
