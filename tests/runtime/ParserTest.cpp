/*
 * Checks how a parenthesised message becomes a tree of nodes, and how a short text is split at a
 * separator. A message can be read into a new tree that the caller must delete, into an existing
 * root that is refilled, or one expression at a time from a given position. A whole message hangs
 * under a root at level 0 with no text of its own, so its top-level expressions are at level 1.
 * The tests flatten trees into short strings to compare them, and the recorded server messages are
 * found through KORVANE_TEST_DATA_DIR, which must be defined when compiling.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "utils/parser/KeyValuePair.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

using utils::parser::KeyValuePair;
using utils::parser::Parser;
using utils::parser::ParserTreeNode;

namespace {

// The parser is local and gone before the caller looks at the tree, so every test using this
// helper also relies on a tree outliving the parser that built it.
std::unique_ptr<ParserTreeNode> parse(const std::string& message) {
    Parser parser;
    return std::unique_ptr<ParserTreeNode>(parser.parseMessage(message));
}

// Compact picture of a tree: each node as [text|child child ...], so a
// table row can state the whole expected shape, blanks included.
std::string shape(const ParserTreeNode& node) {
    std::string result = "[" + node.text;
    if (!node.children.empty()) {
        // The bar appears only when there are children, which tells "[]", a bare root, from
        // "[|[]]", a root holding one empty expression.
        result += "|";
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i > 0)
                result += " ";
            result += shape(*node.children[i]);
        }
    }
    return result + "]";
}

// Recurses once per tree level, so it relies on the depth bound it is used to check.
int maxLevel(const ParserTreeNode& node) {
    int level = node.level;
    for (const ParserTreeNode* child : node.children)
        level = std::max(level, maxLevel(*child));
    return level;
}

// Compares levels only between parent and child; a tree shifted as a whole would pass, which is
// why tests check the root's level 0 separately.
bool levelsConsistent(const ParserTreeNode& node) {
    for (const ParserTreeNode* child : node.children)
        if (child->level != node.level + 1 || !levelsConsistent(*child))
            return false;
    return true;
}

// Answers fewer lines than asked when the file is short or cannot be opened, without an error.
// Callers therefore assert the size before using a line.
std::vector<std::string> readLines(const std::string& path, std::size_t count) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < count && std::getline(in, line))
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(Parser, TreeShapes) {
    struct Case {
        const char* name;
        std::string message;
        std::string expected;
    };
    // A node's text is gathered from both sides of its sub-expressions, less one blank directly
    // before each: "(hear (a b) self)" gives "hear" and " self", together "hear self", while "(HJ
    // (n hj1))" keeps the second blank as "HJ ". The NUL row passes its length 6 explicitly, since
    // a plain literal would end before the NUL.
    const std::vector<Case> cases = {
        {"empty message", "", "[]"},
        {"time and game state",
         "(time (now 46.20))(GS (t 0.00) (pm BeforeKickOff))",
         "[|[time|[now 46.20]] [GS|[t 0.00] [pm BeforeKickOff]]]"},
        {"two blanks keep one", "(HJ  (n hj1))", "[|[HJ |[n hj1]]]"},
        {"no blank before sub-expression", "(HJ(n hj1))", "[|[HJ|[n hj1]]]"},
        {"word after last sub-expression", "(hear (a b) self)", "[|[hear self|[a b]]]"},
        {"blanks inside text kept", "(say  two  blanks )", "[|[say  two  blanks ]]"},
        {"unclosed expression ends at end", "(A (b 1) (c 2", "[|[A|[b 1] [c 2]]]"},
        {"unclosed after complete one", "(A 1)(B (c", "[|[A 1] [B|[c]]]"},
        {"stray closing parenthesis at top level skipped", ") (A 1))(B 2)", "[|[A 1] [B 2]]"},
        {"text between top-level expressions skipped", "xx(A 1) yy (B 2)", "[|[A 1] [B 2]]"},
        {"trailing line end leaves no node", "(A 1)\n", "[|[A 1]]"},
        {"trailing NUL leaves no node", std::string("(A 1)\0", 6), "[|[A 1]]"},
        {"only text, no parenthesis", "hello world", "[]"},
        {"only an opening parenthesis", "(", "[|[]]"},
        {"empty expressions", "()(())", "[|[] [|[]]]"},
        {"deep but within bound", "(a (b (c (d 1))))", "[|[a|[b|[c|[d 1]]]]]"},
    };
    for (const Case& c : cases) {
        auto root = parse(c.message);
        EXPECT_EQ(shape(*root), c.expected) << c.name;
        EXPECT_EQ(root->level, 0) << c.name;
        EXPECT_TRUE(root->text.empty()) << c.name;
        EXPECT_TRUE(levelsConsistent(*root)) << c.name;
    }
}

TEST(Parser, NestingBeyondBoundIsSkippedWithoutExhaustingTheStack) {
    // A hostile message nesting a million levels deep: the parser must not
    // recurse once per level, and the tree must stay shallow enough to be
    // destroyed and walked safely.
    const int depth = 1000000;
    std::string message(depth, '(');
    message += "x";
    message += std::string(depth, ')');
    message += "(time (now 1.00))";
    auto root = parse(message);
    EXPECT_LE(maxLevel(*root), Parser::MAX_DEPTH);
    // The dropped levels must still have their parentheses counted: only then does the time
    // expression land beside the deep one as the root's second child.
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(shape(*root->children[1]), "[time|[now 1.00]]");

    // Unclosed deep nesting runs to the end of the message.
    auto unclosed = parse(std::string(depth, '('));
    EXPECT_LE(maxLevel(*unclosed), Parser::MAX_DEPTH);
    // Nothing closes the first parenthesis, so everything belongs to one top-level expression.
    EXPECT_EQ(unclosed->children.size(), 1u);
}

TEST(Parser, NestingAtTheBoundIsKept) {
    std::string message;
    for (int i = 0; i < Parser::MAX_DEPTH; ++i)
        message += "(n";
    message += std::string(Parser::MAX_DEPTH, ')');
    auto root = parse(message);
    // The root is level 0 and each "(n" adds one, so MAX_DEPTH openings put the innermost node
    // exactly at level MAX_DEPTH.
    EXPECT_EQ(maxLevel(*root), Parser::MAX_DEPTH);
    // One level more: the innermost expression is dropped, its parent stays.
    auto deeper = parse("(n" + message + ")");
    EXPECT_EQ(maxLevel(*deeper), Parser::MAX_DEPTH);
}

TEST(Parser, StepReturnsPositionAfterClosingParenthesis) {
    Parser parser;
    ParserTreeNode node;
    const std::string message = "  (A (b 1)) (C)";
    // The expression opens at index 2 after two skipped blanks and closes at index 10, so reading
    // goes on at 11; "(C)" is left for the next step.
    EXPECT_EQ(parser.parseMessage(&node, message, 0), 11);
    EXPECT_EQ(node.text, "A");
    ASSERT_EQ(node.children.size(), 1u);
    EXPECT_EQ(node.children[0]->text, "b 1");

    ParserTreeNode unclosed;
    const std::string open = "(A 1";
    // An expression that never closes answers one past the text's size, here 5 for 4 characters,
    // so the result must be checked before it is used as an index.
    EXPECT_EQ(parser.parseMessage(&unclosed, open, 0), static_cast<int>(open.size()) + 1);
}

TEST(Parser, ParserIsReusableAcrossMessages) {
    Parser parser;
    // Leaves three expressions open at the end, so any nesting depth carried over would show in
    // the second tree's shape or levels.
    std::unique_ptr<ParserTreeNode> first(parser.parseMessage("(A (b (c"));
    std::unique_ptr<ParserTreeNode> second(parser.parseMessage("(X (y 1))"));
    EXPECT_EQ(shape(*second), "[|[X|[y 1]]]");
    EXPECT_TRUE(levelsConsistent(*second));
}

// Reading message after message into one tree gives, each time, the tree a
// fresh parse gives: nothing of an earlier, larger or deeper message is left.
TEST(Parser, TreeReadAgainMatchesFreshTree) {
    const std::string deep(Parser::MAX_DEPTH + 5, '(');
    const std::vector<std::string> messages = {
        "(time (now 46.20))(GS (t 0.00) (pm BeforeKickOff))(HJ (n hj1) (ax -0.00))",
        "(A)",
        "(See (P (team Korvane) (id 11) (head (pol 7.44 -38.66 3.37)) (rlowerarm (pol 7.56 -38.03 2.68))))",
        "(A (b (c",
        deep + "x",
        "",
        "(hear Korvane 13.50 -11.05 bBRMJYOARxkKYKVIk) text after",
        // long and short texts trading places, and more long ones than before
        "(See (B (pol 10.14 -6.06 4.43)) (n x) (L (pol 11.22 -58.76 0.60) (pol 14.00 45.79 3.38)))",
        "(See (n x) (B (pol 10.14 -6.06 4.43)) (pol 1.00 2.00 3.00 4.00 5.00) (pol 6.00 7.00 8.00 9.00))",
        "(n x) (n y) (n z)",
        "(time (now 46.20))(GS (t 0.00) (pm BeforeKickOff))(HJ (n hj1) (ax -0.00))",
    };
    Parser parser;
    ParserTreeNode root;
    // The list ends with the message it starts with, so the second round begins by reading a
    // message into a tree that already has its shape; the other messages then meet a root and
    // parser that have been through the whole list.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& message : messages) {
            parser.parseMessage(message, root);
            EXPECT_EQ(shape(root), shape(*parse(message))) << message;
            EXPECT_EQ(root.level, 0);
            EXPECT_TRUE(levelsConsistent(root)) << message;
        }
    }
}

// Trees of more nodes than the parser keeps as spares, and than one block of
// node places holds, read in turn with small ones into the same root and as
// fresh trees: every node is handed out, given back and taken again whole.
TEST(Parser, ManyNodesAreTakenAndGivenBackWhole) {
    std::string wide;
    // Each piece makes two nodes, "n 0" with the child "v" for the first, so the message needs
    // 10000 nodes besides the root.
    for (int i = 0; i < 5000; ++i)
        wide += "(n " + std::to_string(i) + " (v))";
    Parser parser;
    ParserTreeNode root;
    for (int round = 0; round < 3; ++round) {
        parser.parseMessage(wide, root);
        ASSERT_EQ(root.children.size(), 5000u);
        EXPECT_EQ(root.children[4999]->text, "n 4999");
        ASSERT_EQ(root.children[4999]->children.size(), 1u);
        EXPECT_EQ(root.children[4999]->children[0]->text, "v");
        // Taken from the same parser while root still holds its own 10000 nodes, so a node handed
        // out twice would spoil one of the two trees.
        std::unique_ptr<ParserTreeNode> fresh(parser.parseMessage(wide));
        EXPECT_EQ(shape(*fresh), shape(root));
        // Shrinks root to two nodes below it, so the next round has to take thousands again.
        parser.parseMessage("(A (b 1))", root);
        EXPECT_EQ(shape(root), "[|[A|[b 1]]]");
    }
}

TEST(Parser, RebuiltTexts) {
    const std::string message = "(time (now 46.20))(GS (t 0.00) (pm BeforeKickOff))";
    auto root = parse(message);
    EXPECT_EQ(root->toString(), message);
    // The root prints nothing itself; every other node starts a new line indented by three blanks
    // per level, and closing parentheses follow the last child directly.
    EXPECT_EQ(root->toMonitorString(),
              "\n   (time\n      (now 46.20))\n   (GS\n      (t 0.00)\n      (pm BeforeKickOff))");
}

TEST(Parser, RealServerMessagesRebuildExactly) {
    // The server's layout (head word first, single blanks before
    // sub-expressions, nothing between top-level expressions) round-trips.
    const std::vector<std::string> files = {"a_single_type0.txt", "b_team_say_u2.txt",
                                            "c_opponent_left.txt", "d_type4.txt"};
    for (const std::string& file : files) {
        const auto lines = readLines(std::string(KORVANE_TEST_DATA_DIR) + "/server/" + file, 5);
        ASSERT_EQ(lines.size(), 5u) << file;
        for (const std::string& line : lines) {
            auto root = parse(line);
            ASSERT_FALSE(root->children.empty()) << file;
            EXPECT_EQ(root->children[0]->text, "time") << file;
            EXPECT_EQ(root->toString(), line) << file;
            EXPECT_TRUE(levelsConsistent(*root)) << file;
        }
    }
}

TEST(Parser, RealVisionMessageStructure) {
    const auto lines = readLines(std::string(KORVANE_TEST_DATA_DIR) + "/server/a_single_type0.txt", 1);
    ASSERT_EQ(lines.size(), 1u);
    auto root = parse(lines[0]);
    // The pointer goes into the tree owned by root and stays null if no "See" expression is found,
    // hence the assertion before its first use.
    const ParserTreeNode* see = nullptr;
    for (const ParserTreeNode* child : root->children)
        if (child->text == "See")
            see = child;
    ASSERT_NE(see, nullptr);
    ASSERT_FALSE(see->children.empty());
    EXPECT_EQ(see->children[0]->text, "F1L");
    ASSERT_EQ(see->children[0]->children.size(), 1u);
    EXPECT_EQ(see->children[0]->children[0]->text, "pol 18.66 53.70 -5.24");
    // Counted from the root at 0: "See" is 1, "F1L" is 2 and "pol" is 3.
    EXPECT_EQ(see->children[0]->children[0]->level, 3);
}

TEST(KeyValuePair, Splits) {
    struct Case {
        std::string text;
        char separator;
        std::string key;
        std::string value;
    };
    // The split is at the first separator only, so "a=b=c" gives "a" and "b=c". Without a
    // separator both parts are empty: "noblank" does not become the key, and the result is the
    // same as for an empty text.
    const std::vector<Case> cases = {
        {"n hj1", ' ', "n", "hj1"},
        {"pol 1.0 2.0 3.0", ' ', "pol", "1.0 2.0 3.0"},
        {"noblank", ' ', "", ""},
        {"trailing ", ' ', "trailing", ""},
        {" leading", ' ', "", "leading"},
        {"", ' ', "", ""},
        {"a=b=c", '=', "a", "b=c"},
    };
    for (const Case& c : cases) {
        KeyValuePair pair(c.text, c.separator);
        EXPECT_EQ(pair.key, c.key) << '"' << c.text << '"';
        EXPECT_EQ(pair.value, c.value) << '"' << c.text << '"';
    }
}
