#include "agent/HugePages.h"

#include <fcntl.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace agent {

namespace {

constexpr std::uintptr_t HUGE = HugePages::HUGE_PAGE;

std::uintptr_t alignDown(std::uintptr_t value, std::uintptr_t alignment) { return value & ~(alignment - 1); }
std::uintptr_t alignUp(std::uintptr_t value, std::uintptr_t alignment) {
    return alignDown(value + alignment - 1, alignment);
}
std::uintptr_t pageSize() {
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::uintptr_t>(size) : 4096;
}

struct Mapping {
    std::uintptr_t begin;
    std::uintptr_t end;
    unsigned int deviceMajor;
    unsigned int deviceMinor;
    unsigned long inode;
};

// The process's mappings, in address order.
std::vector<Mapping> currentMappings() {
    std::vector<Mapping> mappings;
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr)
        return mappings;
    char line[512];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long begin = 0;
        unsigned long end = 0;
        unsigned int deviceMajor = 0;
        unsigned int deviceMinor = 0;
        unsigned long inode = 0;
        if (std::sscanf(line, "%lx-%lx %*s %*s %x:%x %lu", &begin, &end, &deviceMajor, &deviceMinor, &inode) >= 2)
            mappings.push_back({begin, end, deviceMajor, deviceMinor, inode});
        // A line longer than the buffer: skip its rest.
        while (std::strchr(line, '\n') == nullptr && std::fgets(line, sizeof line, maps) != nullptr) {
        }
    }
    std::fclose(maps);
    return mappings;
}

struct Segment {
    std::uintptr_t begin;
    std::uintptr_t end;
    std::uintptr_t fileOffset;
    int prot;
};

// Whether the mapping at address is of the file with this device and inode.
bool mapsFile(std::uintptr_t address, const struct stat& file) {
    for (const Mapping& mapping : currentMappings()) {
        if (mapping.begin <= address && address < mapping.end)
            return mapping.inode == file.st_ino && mapping.deviceMajor == major(file.st_dev) &&
                   mapping.deviceMinor == minor(file.st_dev);
    }
    return false;
}

// The loadable segments of the program itself that are never written.
int collectReadOnlySegments(dl_phdr_info* info, std::size_t, void* data) {
    auto* segments = static_cast<std::vector<Segment>*>(data);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        // Only segments that are the file's bytes throughout.
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0 || (header.p_flags & PF_R) == 0 ||
            header.p_filesz != header.p_memsz)
            continue;
        const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
        const int prot = PROT_READ | ((header.p_flags & PF_X) != 0 ? PROT_EXEC : 0);
        segments->push_back({begin, begin + header.p_memsz, header.p_offset, prot});
    }
    // The first object reported is the program; the rest are libraries.
    return 1;
}

} // namespace

bool HugePages::moveRange(std::uintptr_t begin, std::size_t length, int fd, std::uintptr_t fileOffset, int prot) {
    if (length == 0 || begin % HUGE != 0 || length % HUGE != 0 || fileOffset % HUGE != 0 ||
        (prot & PROT_WRITE) != 0)
        return false;
    // Bytes past the end of the file cannot be read.
    struct stat file {};
    if (fstat(fd, &file) != 0 || file.st_size < 0 || static_cast<std::uintptr_t>(file.st_size) < fileOffset + length)
        return false;
    // Address space one huge page longer than needed, cut down to the
    // aligned part, receives the new mapping of the file.
    void* raw = mmap(nullptr, length + HUGE, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (raw == MAP_FAILED)
        return false;
    const auto rawBegin = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t fresh = alignUp(rawBegin, HUGE);
    if (fresh > rawBegin)
        munmap(raw, fresh - rawBegin);
    if (rawBegin + HUGE > fresh)
        munmap(reinterpret_cast<void*>(fresh + length), rawBegin + HUGE - fresh);
    void* copy = reinterpret_cast<void*>(fresh);
    if (mmap(copy, length, prot, MAP_PRIVATE | MAP_FIXED, fd, static_cast<off_t>(fileOffset)) == MAP_FAILED ||
        madvise(copy, length, MADV_HUGEPAGE) != 0) {
        munmap(copy, length);
        return false;
    }
    // Faulting in one byte of each huge page maps it whole where the file's
    // cached pages are 2 MB pages (read as such if not cached yet).
    for (std::uintptr_t page = fresh; page < fresh + length; page += HUGE)
        (void)*reinterpret_cast<volatile const char*>(page);
    if (hugeBytesIn(fresh, length) == 0) {
        munmap(copy, length);
        return false;
    }
    // One call replaces the old pages with the new mapping of the same
    // bytes at the same addresses.
    void* moved = mremap(copy, length, length, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(begin));
    if (moved == MAP_FAILED) {
        munmap(copy, length);
        return false;
    }
    return true;
}

std::size_t HugePages::moveProgramImage() {
    std::vector<Segment> segments;
    dl_iterate_phdr(collectReadOnlySegments, &segments);
    if (segments.empty())
        return 0;
    // The program's own file, checked to be the one its code is mapped from.
    const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat file {};
    if (fstat(fd, &file) != 0 || !mapsFile(segments.front().begin, file)) {
        close(fd);
        return 0;
    }
    const auto fileSize = static_cast<std::uintptr_t>(file.st_size);
    const std::uintptr_t page = pageSize();
    std::size_t moved = 0;
    for (const Segment& segment : segments) {
        if (segment.end - segment.begin < HUGE / 4 || segment.begin % HUGE != segment.fileOffset % HUGE)
            continue;
        const std::uintptr_t begin = alignUp(segment.begin, HUGE);
        const std::uintptr_t fileBegin = segment.fileOffset + (begin - segment.begin);
        const std::uintptr_t mappedEnd = alignUp(segment.end, page);
        if (begin >= mappedEnd)
            continue;
        // The last huge page reaches past the segment: used only if nothing
        // else is mapped there and the file holds its bytes.
        std::uintptr_t end = alignUp(mappedEnd, HUGE);
        for (const Mapping& mapping : currentMappings()) {
            if (mapping.begin < end && mapping.end > mappedEnd)
                end = alignDown(mappedEnd, HUGE);
        }
        if (fileBegin + (end - begin) > fileSize)
            end = begin + alignDown(fileSize - std::min(fileSize, fileBegin), HUGE);
        if (end <= begin)
            continue;
        if (moveRange(begin, end - begin, fd, fileBegin, segment.prot))
            moved += hugeBytesIn(begin, end - begin);
    }
    close(fd);
    return moved;
}

std::size_t HugePages::prepareHeap(std::size_t bytes) {
#ifdef KORVANE_SANITIZER_ALLOCATOR
    (void)bytes;
    return 0;
#else
    // Blocks of any size come from the heap and freed memory stays in it.
    if (bytes < HUGE || mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes)) == 0 ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * bytes)) == 0)
        return 0;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* block = std::malloc(bytes - HUGE / 32);
    if (block == nullptr)
        return 0;
    std::free(block);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t begin = alignUp(before, HUGE);
    const std::uintptr_t end = alignDown(after, HUGE);
    if (end <= begin || madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) != 0)
        return 0;
    return end - begin;
#endif
}

std::size_t HugePages::hugeBytesIn(std::uintptr_t begin, std::size_t length) {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "r");
    if (smaps == nullptr)
        return 0;
    std::size_t kilobytes = 0;
    bool inside = false;
    char line[512];
    while (std::fgets(line, sizeof line, smaps) != nullptr) {
        const bool complete = std::strchr(line, '\n') != nullptr;
        unsigned long mappingBegin = 0;
        unsigned long mappingEnd = 0;
        unsigned long value = 0;
        char dash = 0;
        if (std::sscanf(line, "%lx%c%lx", &mappingBegin, &dash, &mappingEnd) == 3 && dash == '-')
            inside = mappingBegin < begin + length && mappingEnd > begin;
        else if (inside && (std::sscanf(line, "AnonHugePages: %lu kB", &value) == 1 ||
                            std::sscanf(line, "FilePmdMapped: %lu kB", &value) == 1))
            kilobytes += value;
        while (!complete && std::fgets(line, sizeof line, smaps) != nullptr && std::strchr(line, '\n') == nullptr) {
        }
    }
    std::fclose(smaps);
    return kilobytes * 1024;
}

HugePages::Report HugePages::prepareAgent() {
    Report report;
    report.imageBytes = moveProgramImage();
    report.heapBytes = prepareHeap(std::size_t(32) << 20);
    return report;
}

} // namespace agent
