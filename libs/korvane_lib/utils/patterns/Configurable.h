#ifndef KORVANE_LIB_UTILS_PATTERNS_CONFIGURABLE_H
#define KORVANE_LIB_UTILS_PATTERNS_CONFIGURABLE_H

namespace korvane_lib {
namespace utils {
namespace patterns {

// Marker base of the classes that read a part of the configuration tree. Each
// such class derives from it over itself and reads its node with a member
// template setParameter of its own; the marker requires nothing.
template <typename T>
class Configurable {};

} // namespace patterns
} // namespace utils
} // namespace korvane_lib

#endif
