/*
 * Finds a goal post's code by linear search through a name table.
 */
#include "representations/GoalPostType.h"

#include <array>

namespace representations {

namespace {

// Position is the code, so keep this in GOAL_POST_TYPE order: "G2L" at index 1 gives G2L.
constexpr std::array<const char*, 4> GOAL_POST_NAMES = {{"G1L", "G2L", "G1R", "G2R"}};

} // namespace

GoalPostType::GOAL_POST_TYPE GoalPostType::identifyType(std::string name) {
    for (int code = 0; code < static_cast<int>(GOAL_POST_NAMES.size()); ++code) {
        if (name == GOAL_POST_NAMES[code]) {
            return static_cast<GOAL_POST_TYPE>(code);
        }
    }
    return UNKNOWN;
}

} // namespace representations
