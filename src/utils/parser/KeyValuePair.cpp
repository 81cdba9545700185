/*
 * Splits a text once, at its first separator.
 */
#include "utils/parser/KeyValuePair.h"

namespace utils {
namespace parser {

KeyValuePair::KeyValuePair(std::string text, char separator) {
    const std::string::size_type at = text.find(separator);
    if (at == std::string::npos)
        return;
    key = text.substr(0, at);
    // With '=' as separator, "a=b=c" gives "b=c" here, and "a=" gives an empty value.
    value = text.substr(at + 1);
}

} // namespace parser
} // namespace utils
