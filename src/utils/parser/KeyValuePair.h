#ifndef UTILS_PARSER_KEYVALUEPAIR_H
#define UTILS_PARSER_KEYVALUEPAIR_H

#include <string>

namespace utils {
namespace parser {

// A text split at the first occurrence of a separator: key before it, value
// after it. Both stay empty when the separator does not occur.
class KeyValuePair {
public:
    KeyValuePair(std::string text, char separator);
    virtual ~KeyValuePair() = default;

    std::string key;
    std::string value;
};

} // namespace parser
} // namespace utils

#endif
