#ifndef UTILS_PARSER_PARSER_H
#define UTILS_PARSER_PARSER_H

#include <string>

#include "utils/parser/ParserTreeNode.h"

namespace utils {
namespace parser {

// Turns a server message into a tree of S-expressions. The root (level 0,
// empty text) holds one child per top-level expression. Malformed text never
// raises: an unclosed expression ends at the end of the message.
class Parser {
public:
    // Expressions nested deeper than this are skipped whole. Server messages
    // nest a few levels; the bound keeps hostile input from exhausting the
    // stack while reading, destroying or walking the tree.
    static constexpr int MAX_DEPTH = 64;

    Parser();
    virtual ~Parser() = default;

    // Parses the whole message; the caller owns the returned tree.
    ParserTreeNode* parseMessage(const std::string& message);

    // Reads the expression that begins at the first opening parenthesis at or
    // after position into node; returns the position just after its closing
    // parenthesis (the message length plus one when the message ended first).
    int parseMessage(ParserTreeNode* node, const std::string& message, int position);

private:
    // Skips a sub-expression starting at the opening parenthesis at position;
    // returns the position after its closing parenthesis.
    static int skipExpression(const std::string& message, int position);

    int depth;
};

} // namespace parser
} // namespace utils

#endif
