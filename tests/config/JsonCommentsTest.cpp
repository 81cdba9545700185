/*
 * Checks that comments in a JSON file change neither the loaded content nor the line numbers in
 * errors. Two tests write files and load them through JsonFileReader::read; the last calls
 * stripComments directly to compare the text character by character.
 */
#include <string>
#include <vector>

#include <boost/property_tree/json_parser/error.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "utils/configure_tree/JsonFileReader.h"

namespace {

using boost::property_tree::ptree;
using boost::property_tree::json_parser::json_parser_error;
using utils::configure_tree::JsonFileReader;

using JsonComments = config_test::ConfigurationFolder;

TEST_F(JsonComments, FileWithBothCommentFormsLoadsLikeTheSameFileWithout) {
    write("with.json", "// walk set for the field\n"
                       "{\n"
                       "  \"period\": 0.25, // seconds\n"
                       "  /* the pendulum\n"
                       "     height */ \"zCom\": 0.3,\n"
                       "  \"url\": \"http://host/*not a comment*/\", \"quote\": \"a\\\"//b\"\n"
                       "}/**/\n");
    // Keys keep the same order as in with.json, because ptree equality compares children in
    // sequence.
    write("without.json", R"({"period": 0.25, "zCom": 0.3, "url": "http://host/*not a comment*/", "quote": "a\"//b"})");

    ptree with, without;
    JsonFileReader::read("../configuration/core/with.json", with);
    JsonFileReader::read("../configuration/core/without.json", without);
    // Each content names its own file.
    EXPECT_EQ(with.data(), "../configuration/core/with.json");
    // Equality also covers the root's own data, where the file name is kept, so the names are made
    // equal first.
    without.data() = with.data();
    EXPECT_EQ(with, without);
    // Both files passed through the same reader, so equality alone would miss damage done to both
    // alike.
    EXPECT_EQ(with.get<std::string>("url"), "http://host/*not a comment*/");
    EXPECT_EQ(with.get<std::string>("quote"), "a\"//b");
}

TEST_F(JsonComments, ErrorAfterCommentsStillNamesTheFileAndItsLine) {
    struct Case {
        const char* text;
        unsigned long line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"{\n/* one\n two\n three */\n \"period\": ,\n}", 5, "expected value"},
        {"{ // a\n // b\n \"period\" 0.25\n}", 3, "expected ':'"},
        {"{\n \"period\": 0.25 /* never closed\n}", 2, "unterminated comment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write("bad.json", c.text);
        ptree content;
        try {
            JsonFileReader::read("../configuration/core/bad.json", content);
            ADD_FAILURE() << "no error raised";
        } catch (const json_parser_error& error) {
            EXPECT_EQ(error.filename(), "../configuration/core/bad.json");
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

// "//x" becomes three spaces, so columns hold too. In the last text the escaped quote does not end
// the string, and a lone slash is no comment.
TEST(JsonCommentsStrip, KeepsLineBreaksAndStringsAndBlanksOnlyComments) {
    EXPECT_EQ(JsonFileReader::stripComments("1//x\n2", "f"), "1   \n2");
    EXPECT_EQ(JsonFileReader::stripComments("a/*b\nc*/d", "f"), "a   \n   d");
    EXPECT_EQ(JsonFileReader::stripComments("\"/*\\\"//\" / x", "f"), "\"/*\\\"//\" / x");
}

} // namespace
