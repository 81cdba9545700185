/*
 * Translates between flag names and codes through one table, whose index is the code.
 */
#include "representations/FlagType.h"

#include <array>

namespace representations {

namespace {

// The order must match FLAG_TYPE, since both lookups cast between index and code: "F1R" at index 2
// is F1R = 2.
constexpr std::array<const char*, 4> FLAG_NAMES = {{"F1L", "F2L", "F1R", "F2R"}};

} // namespace

FlagType::FLAG_TYPE FlagType::identifyType(std::string name) {
    for (int code = 0; code < static_cast<int>(FLAG_NAMES.size()); ++code) {
        if (name == FLAG_NAMES[code]) {
            return static_cast<FLAG_TYPE>(code);
        }
    }
    return UNKNOWN;
}

std::string FlagType::getFlagName(FLAG_TYPE type) {
    const int code = static_cast<int>(type);
    // Keeps UNKNOWN (4) and any other cast int from indexing outside the table.
    if (code < 0 || code >= static_cast<int>(FLAG_NAMES.size())) {
        return std::string();
    }
    return FLAG_NAMES[code];
}

} // namespace representations
