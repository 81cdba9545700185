#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "korvane_lib/utils/PlacePool.h"
#include "korvane_lib/utils/PoolAllocator.h"

using korvane_lib::utils::PlacePool;
using korvane_lib::utils::PoolAllocator;

namespace {

std::uintptr_t address(const void* place) {
    return reinterpret_cast<std::uintptr_t>(place);
}

PlacePool& testPool() {
    static PlacePool pool;
    return pool;
}

} // namespace

// Places of one size lie side by side in the order they are asked for, a
// given-back place goes to the next request of its size class first, and
// places of other sizes or blocks never overlap.
TEST(PlacePool, HandsOutSideBySideAndTakesGivenBackPlacesFirst) {
    PlacePool pool;
    std::vector<void*> row;
    for (int i = 0; i < 4; ++i)
        row.push_back(pool.take(72));
    for (std::size_t i = 1; i < row.size(); ++i)
        EXPECT_EQ(address(row[i]) - address(row[i - 1]), 80u) << i;
    for (void* place : row)
        EXPECT_EQ(address(place) % alignof(std::max_align_t), 0u);

    // A block begins at a cache line: places of one line's size taken in a
    // row from a fresh pool each fill one whole line.
    PlacePool lines;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(address(lines.take(64)) % 64, 0u) << i;

    pool.give(row[1], 72);
    pool.give(row[2], 72);
    EXPECT_EQ(pool.take(65), row[2]); // the same size class, last given back first
    void* other = pool.take(24);      // another class: a new place
    EXPECT_NE(other, row[1]);
    EXPECT_EQ(pool.take(80), row[1]);

    // Enough places for several blocks, of every class and beyond the
    // largest: all distinct, all writable whole.
    std::set<std::uintptr_t> seen;
    std::vector<std::pair<void*, std::size_t>> taken;
    for (int i = 0; i < 3000; ++i) {
        const std::size_t size = 1 + static_cast<std::size_t>(i * 37) % (PlacePool::MAX_PLACE + 200);
        void* place = pool.take(size);
        std::memset(place, 0xA5, size);
        EXPECT_TRUE(seen.insert(address(place)).second) << i;
        taken.emplace_back(place, size);
    }
    for (const auto& entry : taken)
        pool.give(entry.first, entry.second);
    pool.give(nullptr, 16);
    for (void* place : row)
        pool.give(place, 72);
    pool.give(other, 24);
}

// A container on the pool: its first storage is the place the pool hands out
// next, and it keeps its elements while it grows from pool places to storage
// beyond the largest place and back.
TEST(PoolAllocator, ContainerStorageComesFromThePool) {
    std::vector<int, PoolAllocator<int, &testPool>> numbers;
    void* probe = testPool().take(16);
    testPool().give(probe, 16);
    numbers.reserve(4);
    EXPECT_EQ(static_cast<void*>(numbers.data()), probe);
    for (int i = 0; i < 1000; ++i)
        numbers.push_back(i);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(numbers[static_cast<std::size_t>(i)], i);
    numbers.resize(3);
    numbers.shrink_to_fit();
    EXPECT_EQ(numbers, (std::vector<int, PoolAllocator<int, &testPool>>{0, 1, 2}));
    EXPECT_TRUE((PoolAllocator<int, &testPool>() == PoolAllocator<double, &testPool>()));
}
