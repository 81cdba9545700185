#ifndef KORVANE_LIB_UTILS_POOLALLOCATOR_H
#define KORVANE_LIB_UTILS_POOLALLOCATOR_H

#include <cstddef>
#include <new>

#include "korvane_lib/utils/PlacePool.h"

namespace korvane_lib {
namespace utils {

/**
 * A standard-library allocator whose storage comes from the PlacePool that
 * pool() returns, for containers that belong to objects kept in that pool
 * (the child list of a parse-tree node beside the node itself). Stateless:
 * all allocators of one pool are equal.
 */
template <typename T, PlacePool& (*pool)()>
class PoolAllocator {
public:
    using value_type = T;

    template <typename U>
    struct rebind {
        using other = PoolAllocator<U, pool>;
    };

    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U, pool>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(pool().take(n * sizeof(T)));
    }

    void deallocate(T* p, std::size_t n) noexcept { pool().give(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const PoolAllocator<U, pool>&) const noexcept {
        return true;
    }
    template <typename U>
    bool operator!=(const PoolAllocator<U, pool>&) const noexcept {
        return false;
    }
};

} // namespace utils
} // namespace korvane_lib

#endif
