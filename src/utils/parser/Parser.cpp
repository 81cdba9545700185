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
        if (message.find('(', static_cast<std::string::size_type>(position)) == std::string::npos)
            break;
        ParserTreeNode* node = newNode();
        root.children.push_back(node);
        ++depth;
        node->level = depth;
        position = parseMessage(node, message, position);
    }
}

ParserTreeNode* Parser::newNode() {
    if (spareNodes.empty())
        return new ParserTreeNode();
    ParserTreeNode* node = spareNodes.back().release();
    spareNodes.pop_back();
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
        if (spareNodes.size() >= MAX_SPARE_NODES)
            continue; // deleted here
        // A short text gives up its storage too: the node taken for the same
        // place next time then holds its text inside itself, where most
        // expressions' texts fit, instead of in storage that a longer text
        // once needed there (a seen object's numbers in the last vision
        // message, say), on a cache line of its own.
        if (child->text.capacity() > MAX_SPARE_TEXT ||
            (child->text.size() <= SHORT_TEXT && child->text.capacity() > SHORT_TEXT))
            std::string().swap(child->text);
        else
            child->text.clear();
        if (child->children.capacity() > MAX_SPARE_CHILDREN)
            decltype(child->children)().swap(child->children);
        child->level = 0;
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
            ParserTreeNode* child = newNode();
            child->level = depth;
            node->children.push_back(child);
            position = parseMessage(child, message, position);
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
