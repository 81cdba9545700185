#ifndef ACTION_EFFECTORTEXT_H
#define ACTION_EFFECTORTEXT_H

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
//
// Numbers of the sizes the commands carry (zero, and magnitudes from 2^-30 to
// 2^50) are written by writeSixDigits below in integer arithmetic: the value's
// exact binary fraction times a power of ten, rounded half to even as printf
// rounds, so the characters are the same, without the general conversion's
// code and tables.

// Writes the %.6g form of value into out (16 characters are enough) and
// returns its length; 0 when value is not zero and its magnitude lies outside
// [2^-30, 2^50) (or it is not finite), which this form leaves to the general
// conversion.
inline std::size_t writeSixDigits(double value, char* out) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char* p = out;
    if (bits >> 63) {
        *p++ = '-';
    }
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased == 0 && fraction == 0) {
        *p++ = '0';
        return static_cast<std::size_t>(p - out);
    }
    // |value| = mantissa / 2^shift, in [2^binaryExponent, 2^(binaryExponent + 1)).
    const int binaryExponent = biased - 1023;
    if (biased == 0 || binaryExponent < -30 || binaryExponent >= 50) {
        return 0;
    }
    const std::uint64_t mantissa = fraction | (std::uint64_t(1) << 52);
    const int shift = 52 - binaryExponent; // 3 to 82
    static constexpr std::uint64_t POWERS[] = {1ULL,
                                               10ULL,
                                               100ULL,
                                               1000ULL,
                                               10000ULL,
                                               100000ULL,
                                               1000000ULL,
                                               10000000ULL,
                                               100000000ULL,
                                               1000000000ULL,
                                               10000000000ULL,
                                               100000000000ULL,
                                               1000000000000ULL,
                                               10000000000000ULL,
                                               100000000000000ULL,
                                               1000000000000000ULL,
                                               10000000000000000ULL,
                                               100000000000000000ULL};
    using Wide = unsigned __int128;
    // floor(|value| 10^k) and how the rest compares with one half (-1, 0, 1).
    auto scaled = [&](int k, int& half) {
        Wide numerator = mantissa;
        Wide denominator = Wide(1) << shift;
        if (k >= 0) {
            numerator *= POWERS[k];
        } else {
            denominator *= POWERS[-k];
        }
        const Wide quotient = numerator / denominator;
        const Wide twiceRest = (numerator - quotient * denominator) * 2;
        half = twiceRest < denominator ? -1 : (twiceRest == denominator ? 0 : 1);
        return static_cast<std::uint64_t>(quotient);
    };
    // floor(binaryExponent log10 2) (78913 / 2^18 is log10 2 closely enough
    // for these exponents) is the decimal exponent or one less.
    int exponent = binaryExponent >= 0 ? (binaryExponent * 78913) >> 18
                                       : -((-binaryExponent * 78913 + 262143) >> 18);
    int half = 0;
    std::uint64_t digits = scaled(5 - exponent, half);
    while (digits >= 1000000) {
        ++exponent;
        digits = scaled(5 - exponent, half);
    }
    while (digits < 100000) {
        --exponent;
        digits = scaled(5 - exponent, half);
    }
    if (half > 0 || (half == 0 && (digits & 1) != 0)) {
        ++digits;
    }
    if (digits == 1000000) {
        digits = 100000;
        ++exponent;
    }
    char text[6];
    for (int i = 5; i >= 0; --i) {
        text[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    int significant = 6;
    while (significant > 1 && text[significant - 1] == '0') {
        --significant;
    }
    if (exponent < -4 || exponent >= 6) {
        *p++ = text[0];
        if (significant > 1) {
            *p++ = '.';
            for (int i = 1; i < significant; ++i) {
                *p++ = text[i];
            }
        }
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        *p++ = static_cast<char>('0' + magnitude / 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i) {
            *p++ = text[i];
        }
        if (significant > exponent + 1) {
            *p++ = '.';
            for (int i = exponent + 1; i < significant; ++i) {
                *p++ = text[i];
            }
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) {
            *p++ = '0';
        }
        for (int i = 0; i < significant; ++i) {
            *p++ = text[i];
        }
    }
    return static_cast<std::size_t>(p - out);
}

inline void appendNumber(std::string& text, double value) {
    char buffer[32];
    std::size_t length = writeSixDigits(value, buffer);
    if (length > 0) {
        text.append(buffer, length);
        return;
    }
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
