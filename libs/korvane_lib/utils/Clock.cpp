/*
 * Reads the wall clock, so differences between readings can be negative after the system time is
 * set back.
 */
#include "korvane_lib/utils/Clock.h"

#include <sys/time.h>

namespace korvane_lib {
namespace utils {

double Clock::getTime() {
    struct timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_usec) * 1e-6;
}

} // namespace utils
} // namespace korvane_lib
