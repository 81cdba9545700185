#ifndef UTILS_PARSER_PARSER_H
#define UTILS_PARSER_PARSER_H

#include <memory>
#include <string>
#include <vector>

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

    // Parses the whole message into root (the same tree as above), after
    // emptying root. The nodes root held are used again, with the storage of
    // their texts and child lists, so that a parser reading message after
    // message into the same root allocates only for a message larger than
    // those before it.
    void parseMessage(const std::string& message, ParserTreeNode& root);

    // Reads the expression that begins at the first opening parenthesis at or
    // after position into node; returns the position just after its closing
    // parenthesis (the message length plus one when the message ended first).
    int parseMessage(ParserTreeNode* node, const std::string& message, int position);

private:
    // Skips a sub-expression starting at the opening parenthesis at position;
    // returns the position after its closing parenthesis.
    static int skipExpression(const std::string& message, int position);

    // Reads the expression whose opening parenthesis is at position into a
    // new last child of parent, one level deeper than the depth before it;
    // returns the position after its closing parenthesis.
    int readChild(ParserTreeNode& parent, const std::string& message, int position);
    // Reads the rest of an expression into node from position, just after
    // its opening parenthesis or its leading text.
    int readBody(ParserTreeNode* node, const std::string& message, int position);

    // A node for the tree being read, whose text begins with textLength
    // characters: a spare one if there is one.
    ParserTreeNode* newNode(std::size_t textLength);
    // Empties node, keeping its children as spares (up to MAX_SPARE_NODES,
    // each with at most MAX_SPARE_TEXT characters and MAX_SPARE_CHILDREN
    // child places of storage, so that hostile messages cannot make the
    // spares hold much memory). Spares that keep text storage of their own
    // and spares without are kept apart.
    void recycleChildren(ParserTreeNode& node);

    static constexpr std::size_t MAX_SPARE_NODES = 2048;
    static constexpr std::size_t MAX_SPARE_TEXT = 64;
    static constexpr std::size_t MAX_SPARE_CHILDREN = 64;

    int depth;
    // Spares whose text lies inside the string, and spares that kept text
    // storage of their own; MAX_SPARE_NODES in all.
    std::vector<std::unique_ptr<ParserTreeNode>> spareNodes;
    std::vector<std::unique_ptr<ParserTreeNode>> spareTextNodes;
};

} // namespace parser
} // namespace utils

#endif
