/*
 * Keeps sign and magnitude apart: addition and subtraction both end in addSigned, which adds
 * magnitudes when the signs agree and otherwise subtracts the smaller from the larger. Carries and
 * borrows run from the last magnitude word to the first, while comparison starts at the first.
 * Results go into the first argument, and no state is held elsewhere.
 */
#include "decision_making/positioning/role_assignment/Bit64Operator.h"

static_assert(sizeof(unsigned long) == 8, "the big numbers need 64-bit words");

namespace decision_making {
namespace positioning {
namespace role_assignment {

// Ignores the sign word, so a zero carrying a sign still counts as zero.
bool Bit64Operator::isZero(const Number& a) {
    for (int i = 0; i < MAGNITUDE_WORDS; ++i) {
        if (a[i] != 0) {
            return false;
        }
    }
    return true;
}

bool Bit64Operator::isEqual(const Number& a, const Number& b) {
    if (isZero(a) && isZero(b)) {
        return true;
    }
    for (int i = 0; i < WORDS; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

int Bit64Operator::compareMagnitudes(const Number& a, const Number& b) {
    for (int i = 0; i < MAGNITUDE_WORDS; ++i) {
        if (a[i] < b[i]) {
            return -1;
        }
        if (a[i] > b[i]) {
            return 1;
        }
    }
    return 0;
}

bool Bit64Operator::isLessThan(const Number& a, const Number& b) {
    // A zero may only ever be stored with sign 0, but read it so anyway.
    const bool aNegative = a[SIGN_WORD] != 0 && !isZero(a);
    const bool bNegative = b[SIGN_WORD] != 0 && !isZero(b);
    if (!aNegative && bNegative) {
        return false;
    }
    if (aNegative && !bNegative) {
        return true;
    }
    // With equal signs the magnitudes decide, in reverse for negatives: -5 is less than -3 because
    // 5 exceeds 3.
    const int c = compareMagnitudes(a, b);
    return aNegative ? c > 0 : c < 0;
}

void Bit64Operator::setMax(Number& a) {
    for (int i = 0; i < MAGNITUDE_WORDS; ++i) {
        a[i] = ~0UL;
    }
    a[SIGN_WORD] = 0;
}

void Bit64Operator::setZero(Number& a) {
    for (int i = 0; i < WORDS; ++i) {
        a[i] = 0;
    }
}

void Bit64Operator::setBit(Number& a, std::int64_t k) {
    setZero(a);
    // Taken in unsigned arithmetic so that the most negative k does not overflow.
    std::uint64_t magnitude = k < 0 ? static_cast<std::uint64_t>(-(k + 1)) + 1U : static_cast<std::uint64_t>(k);
    if (magnitude > 255) {
        magnitude = 255;
    }
    // For k = 70 this gives word 3 - 1 = 2 and bit 6, as 70 = 64 + 6.
    const int word = MAGNITUDE_WORDS - 1 - static_cast<int>(magnitude / 64);
    a[word] = 1UL << (magnitude % 64);
    a[SIGN_WORD] = k < 0 ? 1 : 0;
}

void Bit64Operator::assignValue(Number& a, const Number& b) {
    for (int i = 0; i < WORDS; ++i) {
        a[i] = b[i];
    }
}

void Bit64Operator::addMagnitudes(Number& a, const Number& b) {
    unsigned long carry = 0;
    for (int i = MAGNITUDE_WORDS - 1; i >= 0; --i) {
        const unsigned long sum = a[i] + b[i];
        // A sum below one of its operands has wrapped. At most one of the two additions can wrap:
        // a wrapped sum is at most 2^64 - 2, which leaves room for the carry.
        const unsigned long carryOut = (sum < a[i]) ? 1UL : 0UL;
        const unsigned long result = sum + carry;
        a[i] = result;
        carry = carryOut | ((result < sum) ? 1UL : 0UL);
    }
}

void Bit64Operator::subtractMagnitudeFrom(Number& a, const Number& b) {
    unsigned long borrow = 0;
    for (int i = MAGNITUDE_WORDS - 1; i >= 0; --i) {
        const unsigned long x = a[i];
        const unsigned long y = b[i];
        const unsigned long difference = x - y - borrow;
        // Equal words still borrow when a borrow comes in: 0 - 0 - 1 wraps to the largest word and
        // takes 1 from the next.
        borrow = (x < y || (x == y && borrow != 0)) ? 1UL : 0UL;
        a[i] = difference;
    }
}

void Bit64Operator::subtractMagnitudeInto(Number& a, const Number& b) {
    unsigned long borrow = 0;
    for (int i = MAGNITUDE_WORDS - 1; i >= 0; --i) {
        const unsigned long x = b[i];
        const unsigned long y = a[i];
        const unsigned long difference = x - y - borrow;
        borrow = (x < y || (x == y && borrow != 0)) ? 1UL : 0UL;
        a[i] = difference;
    }
}

void Bit64Operator::addSigned(Number& a, const Number& b, unsigned long s) {
    if (isZero(b)) {
        if (isZero(a)) {
            a[SIGN_WORD] = 0;
        }
        return;
    }
    if (isZero(a)) {
        assignValue(a, b);
        // When subtracting, s is the opposite of b's own sign, so the copied sign has to be
        // replaced.
        a[SIGN_WORD] = s;
        return;
    }
    const unsigned long aSign = a[SIGN_WORD] != 0 ? 1UL : 0UL;
    if (aSign == s) {
        addMagnitudes(a, b);
    } else {
        const int c = compareMagnitudes(a, b);
        if (c >= 0) {
            subtractMagnitudeFrom(a, b);
        } else {
            // For 3 + (-5) the smaller magnitude is in a, so a becomes 5 - 3 = 2 and takes the
            // sign s, giving -2.
            subtractMagnitudeInto(a, b);
            a[SIGN_WORD] = s;
        }
    }
    // Equal magnitudes with opposite signs cancel to zero, which must not keep a negative sign.
    if (isZero(a)) {
        a[SIGN_WORD] = 0;
    }
}

void Bit64Operator::addValue(Number& a, const Number& b) {
    addSigned(a, b, b[SIGN_WORD] != 0 ? 1UL : 0UL);
}

// Adds b with its sign flipped on the way in; b itself is not written.
void Bit64Operator::subtractValue(Number& a, const Number& b) {
    addSigned(a, b, b[SIGN_WORD] != 0 ? 0UL : 1UL);
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
