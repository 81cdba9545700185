#ifndef KORVANE_LIB_UTILS_PATTERNS_PARAMETERNUMBER_H
#define KORVANE_LIB_UTILS_PATTERNS_PARAMETERNUMBER_H

#include <string>

namespace korvane_lib {
namespace utils {
namespace patterns {

/**
 * The number that a configuration value's text stands for, read as the C
 * library reads a double in the "C" locale (std::stod): leading white space
 * is skipped and the longest prefix that forms a number is taken.
 */
class ParameterNumber {
public:
    /**
     * Raises std::invalid_argument when the text does not begin with a
     * number, std::out_of_range when the number does not fit a double; the
     * message names the source (the file the value was read from; left out
     * when empty), the key and the text, e.g.
     * ../configuration/core/control/kick/normal-parameters.json: "zFoot" is not a number: "high".
     */
    static double toDouble(const std::string& source, const std::string& key, const std::string& text);
};

} // namespace patterns
} // namespace utils
} // namespace korvane_lib

#endif
