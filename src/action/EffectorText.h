#ifndef ACTION_EFFECTORTEXT_H
#define ACTION_EFFECTORTEXT_H

#include <charconv>
#include <cmath>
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
// the global locale from "C". Finite numbers go through std::to_chars in the
// general form at precision 6, which is defined as that same printf form and
// needs no format string to read; infinities and NaNs keep the C library's
// spelling.
inline void appendNumber(std::string& text, double value) {
    char buffer[32];
    std::size_t length = 0;
    if (std::isfinite(value)) {
        const std::to_chars_result result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
        length = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - buffer) : 0;
    } else {
        const int written = std::snprintf(buffer, sizeof buffer, "%.6g", value);
        length = written > 0 ? static_cast<std::size_t>(written) : 0;
    }
    text.append(buffer, length);
}

inline std::string formatNumber(double value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

} // namespace action

#endif
