/*
 * Serves small requests from a free list per size class, then from the unused end of the current
 * block, and larger ones from the global heap. take and give both derive the route and the class
 * from the size, so the two sizes must agree. One mutex guards the lists, the block pointers and
 * the block vector.
 */
#include "korvane_lib/utils/PlacePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KORVANE_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define KORVANE_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define KORVANE_POISON(address, size) ((void)(address), (void)(size))
#define KORVANE_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace korvane_lib {
namespace utils {

static_assert(PlacePool::GRAIN % alignof(std::max_align_t) == 0, "every place must be aligned for any object");
// The minimum size ensures that a fresh block can satisfy any pooled request.
static_assert(PlacePool::BLOCK_SIZE % PlacePool::GRAIN == 0 && PlacePool::BLOCK_SIZE >= PlacePool::MAX_PLACE,
              "a block holds whole places");

// Two null pointers leave zero bytes of room, so the first pooled take allocates a block.
PlacePool::PlacePool() : freePlaces(), blockNext(nullptr), blockEnd(nullptr), blocks() {}

PlacePool::~PlacePool() {
    for (char* block : blocks) {
        KORVANE_UNPOISON(block, BLOCK_SIZE);
        ::operator delete(block, std::align_val_t(BLOCK_ALIGNMENT));
    }
}

std::size_t PlacePool::sizeClass(std::size_t size) {
    // Sizes 1 to 16 give class 0, 17 gives 1 and 512 gives 31; zero is handled apart because size
    // - 1 would wrap around.
    return size == 0 ? 0 : (size - 1) / GRAIN;
}

void* PlacePool::take(std::size_t size) {
    if (size > MAX_PLACE)
        return ::operator new(size);
    const std::size_t k = sizeClass(size);
    const std::size_t placeSize = (k + 1) * GRAIN;
    std::lock_guard<std::mutex> lock(mutex);
    if (freePlaces[k] != nullptr) {
        void* place = freePlaces[k];
        // Has to come before the link to the next free place is read out of this memory.
        KORVANE_UNPOISON(place, placeSize);
        freePlaces[k] = *static_cast<void**>(place);
        return place;
    }
    if (static_cast<std::size_t>(blockEnd - blockNext) < placeSize) {
        // The rest of the old block stays unused; a failed allocation throws
        // before anything changed.
        blocks.reserve(blocks.size() + 1);
        // With the slot reserved above, push_back cannot throw and lose the new block.
        char* block = static_cast<char*>(::operator new(BLOCK_SIZE, std::align_val_t(BLOCK_ALIGNMENT)));
        blocks.push_back(block);
        KORVANE_POISON(block, BLOCK_SIZE);
        blockNext = block;
        blockEnd = block + BLOCK_SIZE;
    }
    void* place = blockNext;
    blockNext += placeSize;
    KORVANE_UNPOISON(place, placeSize);
    return place;
}

void PlacePool::give(void* place, std::size_t size) {
    if (place == nullptr)
        return;
    if (size > MAX_PLACE) {
        ::operator delete(place);
        return;
    }
    const std::size_t k = sizeClass(size);
    std::lock_guard<std::mutex> lock(mutex);
    *static_cast<void**>(place) = freePlaces[k];
    freePlaces[k] = place;
    // Poisoned after the link is written and still under the lock; later, another thread might
    // already own the place.
    KORVANE_POISON(place, (k + 1) * GRAIN);
}

} // namespace utils
} // namespace korvane_lib
