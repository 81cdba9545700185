#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_BIT64OPERATOR_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_BIT64OPERATOR_H

#include <cstdint>

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * Exact arithmetic on 256-bit signed numbers, as the role-assignment matching
 * needs weights of up to 2^224 that neither doubles nor 64-bit integers hold
 * exactly.
 *
 * A number is five 64-bit words: words 0 to 3 are the magnitude (word 0 the
 * most significant), word 4 the sign (0 zero or positive, 1 negative). Zero is
 * always written with sign 0. Magnitudes wrap modulo 2^256; the solver stays
 * far below that bound. The first argument of an operation is the one written.
 * (The matching itself now computes in WideInteger, the same numbers in two's
 * complement.)
 */
class Bit64Operator {
public:
    static constexpr int WORDS = 5;
    static constexpr int MAGNITUDE_WORDS = 4;
    static constexpr int SIGN_WORD = 4;
    typedef unsigned long Number[WORDS];

    static bool isZero(const Number& a);
    static bool isEqual(const Number& a, const Number& b);
    static bool isLessThan(const Number& a, const Number& b);
    static void setMax(Number& a);
    static void setZero(Number& a);
    /** 2^|k|, negative when k < 0 (k = 0 gives +1); |k| above 255 is cut to 255. */
    static void setBit(Number& a, std::int64_t k);
    static void assignValue(Number& a, const Number& b);
    static void addValue(Number& a, const Number& b);
    static void subtractValue(Number& a, const Number& b);

private:
    /** -1, 0 or 1 as the magnitude of a is below, equal to or above that of b. */
    static int compareMagnitudes(const Number& a, const Number& b);
    /** a's magnitude := a's + b's (mod 2^256). */
    static void addMagnitudes(Number& a, const Number& b);
    /** a's magnitude := a's - b's; requires |a| >= |b|. */
    static void subtractMagnitudeFrom(Number& a, const Number& b);
    /** a's magnitude := b's - a's; requires |b| >= |a|. */
    static void subtractMagnitudeInto(Number& a, const Number& b);
    /** Adds b with the sign s in place of its own. */
    static void addSigned(Number& a, const Number& b, unsigned long s);
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
