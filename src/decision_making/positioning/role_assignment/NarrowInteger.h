#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_NARROWINTEGER_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_NARROWINTEGER_H

#include <cstdint>

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * A signed 128-bit integer with the operations of WideInteger, for matchings
 * whose weights are small enough (see HungarianAlg). Addition and subtraction
 * report an overflow instead of wrapping silently: the caller then computes
 * again in WideInteger.
 */
class NarrowInteger {
public:
    __extension__ typedef __int128 Value;

    Value value;

    static NarrowInteger zero() { return NarrowInteger{0}; }

    /** The largest value. */
    static NarrowInteger largest() {
        return NarrowInteger{static_cast<Value>((static_cast<unsigned __int128>(1) << 127) - 1)};
    }

    /** 2^|k|, negative when k < 0 (k = 0 gives +1); |k| must be at most 126. */
    static NarrowInteger powerOfTwo(std::int64_t k) {
        const std::uint64_t magnitude = k < 0 ? static_cast<std::uint64_t>(-(k + 1)) + 1U : static_cast<std::uint64_t>(k);
        const Value power = static_cast<Value>(1) << magnitude;
        return NarrowInteger{k < 0 ? -power : power};
    }

    bool isZero() const { return value == 0; }

    bool isLessThan(const NarrowInteger& b) const { return value < b.value; }

    /** Adds b; true when the sum does not fit (the value is then meaningless). */
    bool add(const NarrowInteger& b) { return __builtin_add_overflow(value, b.value, &value); }

    /** Subtracts b; true when the difference does not fit. */
    bool subtract(const NarrowInteger& b) { return __builtin_sub_overflow(value, b.value, &value); }
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
