#include "utils/configure_tree/JsonFileReader.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

// Boost's JSON parser still includes the old global bind placeholders header;
// this agent uses none of them, so keep the deprecation notice out of the build.
#ifndef BOOST_BIND_GLOBAL_PLACEHOLDERS
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#endif
#include <boost/property_tree/json_parser.hpp>

namespace utils {
namespace configure_tree {

using boost::property_tree::json_parser::json_parser_error;

std::string JsonFileReader::stripComments(const std::string& text, const std::string& fileName) {
    std::string result(text);
    const std::size_t size = result.size();
    unsigned long line = 1;
    bool inString = false;
    std::size_t i = 0;
    while (i < size) {
        const char c = result[i];
        if (inString) {
            if (c == '\\' && i + 1 < size && result[i + 1] != '\n') {
                i += 2; // the escaped character cannot end the string
                continue;
            }
            if (c == '"')
                inString = false;
            else if (c == '\n')
                ++line;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            ++i;
        } else if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < size && result[i + 1] == '/') {
            while (i < size && result[i] != '\n')
                result[i++] = ' ';
        } else if (c == '/' && i + 1 < size && result[i + 1] == '*') {
            const unsigned long startLine = line;
            result[i++] = ' ';
            result[i++] = ' ';
            bool closed = false;
            while (i < size) {
                if (result[i] == '*' && i + 1 < size && result[i + 1] == '/') {
                    result[i++] = ' ';
                    result[i++] = ' ';
                    closed = true;
                    break;
                }
                if (result[i] == '\n')
                    ++line;
                else
                    result[i] = ' ';
                ++i;
            }
            if (!closed)
                throw json_parser_error("unterminated comment", fileName, startLine);
        } else {
            ++i;
        }
    }
    return result;
}

void JsonFileReader::read(const std::string& fileName, boost::property_tree::ptree& content) {
    std::ifstream file(fileName, std::ios::in | std::ios::binary);
    if (!file)
        throw json_parser_error("cannot open file", fileName, 0);
    std::string text;
    try {
        // Reading a folder that was opened as a file throws from the stream
        // buffer (EISDIR); report it like any other failed read, with the name.
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        throw json_parser_error("read error", fileName, 0);
    }
    if (file.bad())
        throw json_parser_error("read error", fileName, 0);

    std::istringstream stripped(stripComments(text, fileName));
    try {
        boost::property_tree::read_json(stripped, content);
    } catch (const json_parser_error& error) {
        // The stream reader does not know the file; name it, keeping the line.
        throw json_parser_error(error.message(), fileName, error.line());
    }
    // The top level's own value text (an object or array has none) names the
    // file, for the messages of those who convert the values later.
    content.data() = fileName;
}

} // namespace configure_tree
} // namespace utils
