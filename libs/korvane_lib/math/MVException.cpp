/*
 * Turns the numeric code held by an MVException into a fixed text.
 */
#include "korvane_lib/math/MVException.h"

namespace korvane_lib {
namespace math {

// The constructor accepts any int, so a code outside ERROR_CODE, such as 0 or 7, is possible and
// yields "Unknown".
std::string MVException::getDescription() const {
    switch (code) {
        case DIV_BY_POS_ZERO:
            return "Division by (positive) zero";
        case DIV_BY_NEG_ZERO:
            return "Division by (negative) zero";
        case POS_INF_VALUE:
            return "Infinite (positive) value";
        case NEG_INF_VALUE:
            return "Infinite (negative) value";
        case DET_NEGATIVE:
            return "Determinant negative";
        case DET_NEAR_ZERO:
            return "Determinant close to zero";
        default:
            return "Unknown";
    }
}

}  // namespace math
}  // namespace korvane_lib
