#ifndef ACTION_EFFECTORTEXT_H
#define ACTION_EFFECTORTEXT_H

#include <sstream>
#include <string>

namespace action {

// Numbers in command texts take the default form of a text stream: at most
// six significant digits, no trailing zeros, exponent form for very small or
// large values (the %g form with precision 6).
inline std::string formatNumber(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

} // namespace action

#endif
