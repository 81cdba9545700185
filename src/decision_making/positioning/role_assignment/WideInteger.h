#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_WIDEINTEGER_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_WIDEINTEGER_H

#include <cstdint>

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * A 320-bit two's-complement integer for the matching's labels and slacks:
 * every magnitude Bit64Operator holds (below 2^256) is held exactly, and sums
 * and differences of such numbers do not overflow. Addition, subtraction and
 * comparison are a few word operations without branches on the sign, which
 * is what the matching does in its inner loops.
 *
 * word[0] is the least significant word; the sign is the top bit of
 * word[WORDS - 1].
 */
class WideInteger {
public:
    static constexpr int WORDS = 5;

    std::uint64_t word[WORDS];

    static WideInteger zero() {
        WideInteger a;
        for (int i = 0; i < WORDS; ++i) {
            a.word[i] = 0;
        }
        return a;
    }

    /** 2^256 - 1, the largest magnitude Bit64Operator holds. */
    static WideInteger largest() {
        WideInteger a;
        for (int i = 0; i < WORDS - 1; ++i) {
            a.word[i] = ~std::uint64_t{0};
        }
        a.word[WORDS - 1] = 0;
        return a;
    }

    /** 2^|k|, negative when k < 0 (k = 0 gives +1); |k| above 255 is cut to 255, as Bit64Operator::setBit. */
    static WideInteger powerOfTwo(std::int64_t k) {
        WideInteger a = zero();
        // Taken in unsigned arithmetic so that the most negative k does not overflow.
        std::uint64_t magnitude = k < 0 ? static_cast<std::uint64_t>(-(k + 1)) + 1U : static_cast<std::uint64_t>(k);
        if (magnitude > 255) {
            magnitude = 255;
        }
        a.word[magnitude / 64] = std::uint64_t{1} << (magnitude % 64);
        if (k < 0) {
            a.negate();
        }
        return a;
    }

    bool isZero() const {
        std::uint64_t any = 0;
        for (int i = 0; i < WORDS; ++i) {
            any |= word[i];
        }
        return any == 0;
    }

    bool isNegative() const { return static_cast<std::int64_t>(word[WORDS - 1]) < 0; }

    void negate() {
        std::uint64_t carry = 1;
        for (int i = 0; i < WORDS; ++i) {
            const std::uint64_t w = ~word[i] + carry;
            carry = (w < carry) ? 1 : 0;
            word[i] = w;
        }
    }

    /** Adds b (exact for every number of the matching; false: no overflow, as NarrowInteger::add). */
    bool add(const WideInteger& b) {
        std::uint64_t carry = 0;
        for (int i = 0; i < WORDS; ++i) {
            const std::uint64_t t = word[i] + carry;
            carry = (t < carry) ? 1 : 0;
            const std::uint64_t r = t + b.word[i];
            carry += (r < t) ? 1 : 0;
            word[i] = r;
        }
        return false;
    }

    /** Subtracts b (exact as add; false). */
    bool subtract(const WideInteger& b) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < WORDS; ++i) {
            const std::uint64_t t = word[i] - borrow;
            borrow = (t > word[i]) ? 1 : 0;
            const std::uint64_t r = t - b.word[i];
            borrow += (r > t) ? 1 : 0;
            word[i] = r;
        }
        return false;
    }

    bool isLessThan(const WideInteger& b) const {
        const std::int64_t top = static_cast<std::int64_t>(word[WORDS - 1]);
        const std::int64_t otherTop = static_cast<std::int64_t>(b.word[WORDS - 1]);
        if (top != otherTop) {
            return top < otherTop;
        }
        for (int i = WORDS - 2; i >= 0; --i) {
            if (word[i] != b.word[i]) {
                return word[i] < b.word[i];
            }
        }
        return false;
    }
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
