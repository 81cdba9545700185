#ifndef KORVANE_LIB_UTILS_CLOCALETEXT_H
#define KORVANE_LIB_UTILS_CLOCALETEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane_lib {
namespace utils {

/**
 * White space as the classic "C" locale knows it (blank, tab, line feed,
 * vertical tab, form feed, carriage return), tested character by character:
 * the agent never changes the global locale from it, and building a locale
 * for every text read costs more than the reading.
 */
class CLocaleText {
public:
    static bool isSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    /** The text without its white space at both ends. */
    static std::string_view trimmed(std::string_view text) {
        std::size_t end = text.size();
        while (end > 0 && isSpace(text[end - 1])) {
            --end;
        }
        std::size_t begin = 0;
        while (begin < end && isSpace(text[begin])) {
            ++begin;
        }
        return text.substr(begin, end - begin);
    }

    /** Removes the white space at both ends of the text in place. */
    static void trim(std::string& text) {
        const std::string_view kept = trimmed(text);
        if (kept.size() == text.size()) {
            return;
        }
        const std::size_t begin = static_cast<std::size_t>(kept.data() - text.data());
        text.erase(begin + kept.size());
        text.erase(0, begin);
    }
};

} // namespace utils
} // namespace korvane_lib

#endif
