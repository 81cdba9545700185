#ifndef KORVANE_LIB_UTILS_PLACEPOOL_H
#define KORVANE_LIB_UTILS_PLACEPOOL_H

#include <cstddef>
#include <mutex>
#include <vector>

namespace korvane_lib {
namespace utils {

/**
 * Storage for small objects that are made and deleted again and again (the
 * nodes of a parsed message, the percepts read from it): places are handed
 * out side by side from large blocks, in the order they are asked for, and a
 * given-back place is handed out again first to the next request of its size.
 * Objects made in the same order every cycle then lie in a few neighbouring
 * pages instead of wherever the heap has room, which matters to a program
 * whose caches are cold at the start of each cycle.
 *
 * Places are whole multiples of GRAIN bytes; a request larger than MAX_PLACE
 * goes to the global operator new. Blocks are kept for the process's life: at
 * most as many places exist as objects were ever alive at once. Free and not
 * yet used places are poisoned for the address sanitizer, so a use of a
 * deleted object is still reported. Safe to use from several threads.
 */
class PlacePool {
public:
    static constexpr std::size_t GRAIN = 16;
    static constexpr std::size_t MAX_PLACE = 512;
    static constexpr std::size_t BLOCK_SIZE = 65536;
    /** Blocks begin at a cache line, so places of 64 bytes taken in a row each fill one line. */
    static constexpr std::size_t BLOCK_ALIGNMENT = 64;

    PlacePool();
    ~PlacePool();

    PlacePool(const PlacePool&) = delete;
    PlacePool& operator=(const PlacePool&) = delete;

    /** A place for size bytes, aligned for any object; throws std::bad_alloc as new does. */
    void* take(std::size_t size);
    /** Gives back a place taken for size bytes (the same size); nullptr is ignored. */
    void give(void* place, std::size_t size);

private:
    static std::size_t sizeClass(std::size_t size);

    std::mutex mutex;
    /** Per size class, the given-back places, linked through their first bytes. */
    void* freePlaces[MAX_PLACE / GRAIN];
    char* blockNext;
    char* blockEnd;
    /** Every block, released when the pool is destroyed. */
    std::vector<char*> blocks;
};

} // namespace utils
} // namespace korvane_lib

#endif
