#ifndef ACTION_EFFECTORTEXT_H
#define ACTION_EFFECTORTEXT_H

#include <cstddef>
#include <cstdio>
#include <string>

namespace action {

// Numbers in command texts take the default form of a text stream: at most
// six significant digits, no trailing zeros, exponent form for very small or
// large values (the %g form with precision 6).
// A text stream writes its default form with "%.*g" at precision 6, so the
// C library's formatting gives the same characters without building a stream
// (and its locale) for each of the cycle's numbers; the agent never changes
// the global locale from "C".
inline std::string formatNumber(double value) {
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

} // namespace action

#endif
