#ifndef KORVANE_LIB_UTILS_CLOCK_H
#define KORVANE_LIB_UTILS_CLOCK_H

namespace korvane_lib {
namespace utils {

/** Wall clock. */
class Clock {
public:
    Clock() = default;
    virtual ~Clock() = default;

    /** The system's time of day in seconds since the epoch, microsecond resolution. */
    static double getTime();
};

} // namespace utils
} // namespace korvane_lib

#endif
