#include "utils/parser/Parser.h"

namespace utils {
namespace parser {

namespace {

// The longest text a string holds inside itself, without storage of its own.
const std::size_t SHORT_TEXT = std::string().capacity();

} // namespace

Parser::Parser() : depth(0) {
    // Recycling never allocates, so it cannot fail half-way.
    spareNodes.reserve(MAX_SPARE_NODES);
    spareTextNodes.reserve(MAX_SPARE_NODES);
}

ParserTreeNode* Parser::parseMessage(const std::string& message) {
    std::unique_ptr<ParserTreeNode> root(new ParserTreeNode());
    parseMessage(message, *root);
    return root.release();
}

void Parser::parseMessage(const std::string& message, ParserTreeNode& root) {
    recycleChildren(root);
    root.text.clear();
    root.level = 0;
    depth = 0;
    const int length = static_cast<int>(message.size());
    int position = 0;
    while (position < length) {
        // Text after the last expression (a line end, say) holds no further
        // expression and leaves nothing in the tree.
        const std::string::size_type open = message.find('(', static_cast<std::string::size_type>(position));
        if (open == std::string::npos)
            break;
        ++depth;
        position = readChild(root, message, static_cast<int>(open));
    }
}

ParserTreeNode* Parser::newNode(std::size_t textLength) {
    // A text too long to be held inside the string takes a spare that kept
    // storage of its own, a short one a spare without: the storage stays
    // with the long texts message after message, and short texts lie in
    // their nodes.
    auto* spares = &spareNodes;
    if ((textLength > SHORT_TEXT && !spareTextNodes.empty()) || spareNodes.empty())
        spares = &spareTextNodes;
    if (spares->empty())
        return new ParserTreeNode();
    ParserTreeNode* node = spares->back().release();
    spares->pop_back();
    return node;
}

void Parser::recycleChildren(ParserTreeNode& node) {
    // Last child first, each after its own children: the next message then
    // takes the spares back in the order this tree was built, so an
    // expression at the same place finds the storage its text had.
    for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) {
        ParserTreeNode* child = *it;
        std::unique_ptr<ParserTreeNode> owned(child);
        recycleChildren(*child);
        if (spareNodes.size() + spareTextNodes.size() >= MAX_SPARE_NODES)
            continue; // deleted here
        if (child->text.capacity() > MAX_SPARE_TEXT)
            std::string().swap(child->text);
        else
            child->text.clear();
        if (child->children.capacity() > MAX_SPARE_CHILDREN)
            decltype(child->children)().swap(child->children);
        child->level = 0;
        if (child->text.capacity() > SHORT_TEXT)
            spareTextNodes.push_back(std::move(owned));
        else
            spareNodes.push_back(std::move(owned));
    }
    node.children.clear();
}

int Parser::parseMessage(ParserTreeNode* node, const std::string& message, int position) {
    const int length = static_cast<int>(message.size());
    while (position < length && message[position] != '(')
        ++position;
    if (position < length)
        ++position;
    return readBody(node, message, position);
}

int Parser::readChild(ParserTreeNode& parent, const std::string& message, int position) {
    // The child's leading text is read before its node is taken, so that
    // the node can be one whose storage fits the text.
    const int length = static_cast<int>(message.size());
    const char* data = message.data();
    int end = position + 1;
    while (end < length && data[end] != '(' && data[end] != ')')
        ++end;
    const std::size_t textLength = static_cast<std::size_t>(end - position - 1);
    ParserTreeNode* child = newNode(textLength);
    child->level = depth;
    parent.children.push_back(child);
    if (textLength > 0)
        child->text.append(data + position + 1, textLength);
    return readBody(child, message, end);
}

int Parser::readBody(ParserTreeNode* node, const std::string& message, int position) {
    const int length = static_cast<int>(message.size());
    while (position < length) {
        const char c = message[position];
        if (c == ')')
            break;
        if (c == '(') {
            if (!node->text.empty() && node->text.back() == ' ')
                node->text.pop_back();
            if (depth >= MAX_DEPTH) {
                position = skipExpression(message, position);
                continue;
            }
            ++depth;
            position = readChild(*node, message, position);
        } else {
            // Take the whole run of text up to the next parenthesis at once.
            const char* data = message.data();
            int end = position + 1;
            while (end < length && data[end] != '(' && data[end] != ')')
                ++end;
            node->text.append(data + position, static_cast<std::string::size_type>(end - position));
            position = end;
        }
    }
    --depth;
    return position + 1;
}

int Parser::skipExpression(const std::string& message, int position) {
    const int length = static_cast<int>(message.size());
    int open = 0;
    for (; position < length; ++position) {
        if (message[position] == '(') {
            ++open;
        } else if (message[position] == ')') {
            if (--open == 0)
                return position + 1;
        }
    }
    return length + 1;
}

} // namespace parser
} // namespace utils
