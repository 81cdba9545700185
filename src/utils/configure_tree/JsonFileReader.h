#ifndef UTILS_CONFIGURE_TREE_JSON_FILE_READER_H
#define UTILS_CONFIGURE_TREE_JSON_FILE_READER_H

#include <string>

#include <boost/property_tree/ptree.hpp>

namespace utils {
namespace configure_tree {

// Reads one JSON configuration file into a property tree.
//
// The configuration files may carry comments ("//" to the end of the line and
// "/* ... */") wherever white space may stand. Boost's JSON reader does not know
// comments, so they are blanked out first; line breaks are kept, so the line
// that the reader reports for a syntax error is the line in the file.
//
// The content's own value text (which the JSON reader leaves empty for the
// top-level object or array) is set to the file name, so that the readers
// that convert the values later can name the file in their messages.
//
// Every failure raises boost::property_tree::json_parser_error whose what()
// starts with the file name: "<file>: cannot open file", "<file>: read error",
// "<file>(<line>): <problem>".
class JsonFileReader {
public:
    static void read(const std::string& fileName, boost::property_tree::ptree& content);

    // The text with every comment outside a string replaced by blanks (line
    // breaks inside a block comment are kept). An unterminated block comment
    // raises json_parser_error naming the file and the line where it starts.
    static std::string stripComments(const std::string& text, const std::string& fileName);
};

} // namespace configure_tree
} // namespace utils

#endif
