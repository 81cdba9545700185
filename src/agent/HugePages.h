#ifndef AGENT_HUGEPAGES_H
#define AGENT_HUGEPAGES_H

#include <cstddef>
#include <cstdint>

namespace agent {

// Puts the program's code, its read-only data and the start of its heap on
// 2 MB pages. A cycle starts with cold caches after the process has slept
// for most of 20 ms, and the few thousand lines it touches are spread over
// hundreds of 4 KB pages: every page costs a page-table walk on top of the
// cache miss, which 2 MB pages mostly save.
//
// The code and the read-only data are mapped again from the program's own
// file, 2 MB aligned and advised for huge pages, at a free address; once the
// system holds them there in 2 MB pages, the new mapping is moved over the
// segment's own addresses in one call, so the bytes at every address stay
// the same and the running function survives. The pages stay those of the
// file, shared by every agent of the team (a private copy of the code in
// each agent cost more than it saved). This needs a program linked with
// 2 MB segment alignment and a file the system caches in 2 MB pages (the
// build writes the agent so); anything else, or a system without
// transparent huge pages, leaves the original mappings as they are. Call it
// first thing in main, before any other thread exists.
class HugePages {
public:
    struct Report {
        // Bytes of the program image (code and read-only data) on huge
        // pages, and of the heap advised for them.
        std::size_t imageBytes = 0;
        std::size_t heapBytes = 0;
    };

    static constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;

    // Moves every read-only segment of the program of at least a quarter of
    // a huge page (code, read-only data) that starts on a 2 MB boundary onto
    // huge pages; a segment's last huge page is used only where no other
    // mapping lies in it and the file holds its bytes. Answers the bytes now
    // on huge pages.
    static std::size_t moveProgramImage();

    // Replaces the 2 MB aligned range [begin, begin + length) with a new
    // private mapping of the same length of the file fd from fileOffset (2 MB
    // aligned) with protection prot (PROT_* flags, never writable), advised
    // for huge pages. The caller answers for the file holding the bytes the
    // range holds now. Succeeds only where at least one huge page was mapped;
    // on any failure the range is left as it was and false is answered.
    static bool moveRange(std::uintptr_t begin, std::size_t length, int fd, std::uintptr_t fileOffset, int prot);

    // Grows the heap by about `bytes` at once (kept: freed memory is not given
    // back to the system) and advises its 2 MB aligned part for huge pages,
    // so that the agent's allocations at start-up land there. Large blocks
    // are taken from the heap too. Memory is used only where it is touched,
    // in 2 MB steps. Answers the bytes advised (0 if it could not be done,
    // e.g. under a sanitizer's allocator).
    static std::size_t prepareHeap(std::size_t bytes);

    // Bytes of [begin, begin + length) that the system holds on huge pages
    // (anonymous or file-backed), read from /proc/self/smaps.
    static std::size_t hugeBytesIn(std::uintptr_t begin, std::size_t length);

    // The image and the heap with the agent's sizes; silent whatever the
    // system allows.
    static Report prepareAgent();
};

} // namespace agent

#endif
