/*
 * Converts configuration text with std::stod and rethrows its failures as the same exception
 * types, with a message that tells where the bad value stands.
 */
#include "korvane_lib/utils/patterns/ParameterNumber.h"

#include <stdexcept>

namespace korvane_lib {
namespace utils {
namespace patterns {

namespace {

std::string describe(const std::string& source, const std::string& key, const std::string& problem,
                     const std::string& text) {
    return (source.empty() ? std::string() : source + ": ") + "\"" + key + "\" " + problem + ": \"" + text + "\"";
}

} // namespace

double ParameterNumber::toDouble(const std::string& source, const std::string& key, const std::string& text) {
    try {
        // Text after the number is ignored: "1.5abc" gives 1.5, while "high" is an invalid
        // argument and "1e999" is out of range.
        return std::stod(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(describe(source, key, "is not a number", text));
    } catch (const std::out_of_range&) {
        throw std::out_of_range(describe(source, key, "is out of the range of a double", text));
    }
}

} // namespace patterns
} // namespace utils
} // namespace korvane_lib
