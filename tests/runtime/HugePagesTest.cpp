// The start-up move of the program's code, its read-only data and its heap
// onto 2 MB pages. Whether the system grants huge pages differs between
// machines, so the checks are that the answer tells the truth, that the bytes
// at every address stay the same and that every failure leaves the mapping
// as it was.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "agent/HugePages.h"

using agent::HugePages;

namespace {

constexpr std::size_t HUGE = HugePages::HUGE_PAGE;

// Runs body in a child process (the moves change the whole process) and
// answers its exit status, -1 if it did not end normally.
int inChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Work done by the moved code: sorting and formatting.
std::string someWork() {
    std::vector<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::reverse(numbers.begin(), numbers.end());
    std::sort(numbers.begin(), numbers.end());
    return std::to_string(numbers[999]) + "/" + std::to_string(std::accumulate(numbers.begin(), numbers.end(), 0));
}

// A file of 4 MB of a known pattern, written in 2 MB pieces, mapped read-only
// at a 2 MB boundary in 4 KB pages.
class MappedFile : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/korvane_huge_pages_XXXXXX";
        fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        path = pattern;
        std::vector<unsigned char> piece(HUGE);
        for (std::size_t part = 0; part < LENGTH / HUGE; ++part) {
            for (std::size_t i = 0; i < HUGE; ++i)
                piece[i] = byteAt(part * HUGE + i);
            ASSERT_EQ(write(fd, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
        }
        void* raw = mmap(nullptr, LENGTH + HUGE, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(raw, MAP_FAILED);
        reservation = static_cast<char*>(raw);
        begin = reinterpret_cast<std::uintptr_t>(reservation);
        begin = (begin + HUGE - 1) & ~(std::uintptr_t(HUGE) - 1);
        ASSERT_NE(mmap(reinterpret_cast<void*>(begin), LENGTH, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0), MAP_FAILED);
        // The system may map the cached file in 2 MB pages by itself; here it
        // must not, so that only a move can bring them.
        ASSERT_EQ(madvise(reinterpret_cast<void*>(begin), LENGTH, MADV_NOHUGEPAGE), 0);
    }
    void TearDown() override {
        if (reservation != nullptr)
            munmap(reservation, LENGTH + HUGE);
        if (fd >= 0)
            close(fd);
        if (!path.empty())
            unlink(path.c_str());
    }

    static unsigned char byteAt(std::size_t offset) { return static_cast<unsigned char>((offset * 131) ^ (offset >> 12)); }

    // Every byte of the mapping still reads as written.
    bool bytesIntact() const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(begin);
        for (std::size_t i = 0; i < LENGTH; ++i) {
            if (bytes[i] != byteAt(i))
                return false;
        }
        return true;
    }

    static constexpr std::size_t LENGTH = 2 * HUGE;
    int fd = -1;
    std::string path;
    char* reservation = nullptr;
    std::uintptr_t begin = 0;
};

} // namespace

TEST_F(MappedFile, MoveAnswersWhetherHugePagesTookAndKeepsEveryByte) {
    const bool moved = HugePages::moveRange(begin, LENGTH, fd, 0, PROT_READ);
    EXPECT_TRUE(bytesIntact());
    if (moved)
        EXPECT_GT(HugePages::hugeBytesIn(begin, LENGTH), 0u);
    else
        EXPECT_EQ(HugePages::hugeBytesIn(begin, LENGTH), 0u);
    // Read-only as before: the protection was not widened.
    EXPECT_NE(mprotect(reinterpret_cast<void*>(begin), LENGTH, PROT_READ), -1);
}

TEST_F(MappedFile, RefusedMovesLeaveTheMappingAsItWas) {
    struct Case {
        const char* what;
        std::uintptr_t offsetFromBegin;
        std::size_t length;
        int fileDescriptor;
        std::uintptr_t fileOffset;
        int prot;
    };
    const Case cases[] = {
        {"start off a 2 MB boundary", 4096, HUGE, 0, 0, PROT_READ},
        {"length not whole huge pages", 0, HUGE + 4096, 0, 0, PROT_READ},
        {"empty range", 0, 0, 0, 0, PROT_READ},
        {"writable", 0, LENGTH, 0, 0, PROT_READ | PROT_WRITE},
        {"writable and executable", 0, LENGTH, 0, 0, PROT_READ | PROT_WRITE | PROT_EXEC},
        {"file offset off a 2 MB boundary", 0, HUGE, 0, 4096, PROT_READ},
        {"no file", 0, LENGTH, -1, 0, PROT_READ},
        {"beyond the end of the file", 0, HUGE, 0, 8 * HUGE, PROT_READ},
    };
    for (const Case& c : cases) {
        const int descriptor = c.fileDescriptor < 0 ? -1 : fd;
        EXPECT_FALSE(HugePages::moveRange(begin + c.offsetFromBegin, c.length, descriptor, c.fileOffset, c.prot))
            << c.what;
        EXPECT_EQ(HugePages::hugeBytesIn(begin, LENGTH), 0u) << c.what;
        EXPECT_TRUE(bytesIntact()) << c.what;
    }
}

TEST(HugePages, ProgramImageMoveAnswersTheTruthAndTheCodeGoesOn) {
    const std::string expected = someWork();
    EXPECT_EQ(inChild([&] {
                  const std::size_t moved = HugePages::moveProgramImage();
                  // The answer is what the system holds on huge pages now
                  // (nothing was on huge pages before the move).
                  if (moved % HUGE != 0 || moved > HugePages::hugeBytesIn(0, SIZE_MAX / 2))
                      return 1;
                  // A second move finds the image moved already or moves it
                  // again; either way the code keeps running.
                  HugePages::moveProgramImage();
                  return someWork() == expected ? 0 : 2;
              }),
              0);
}

TEST(HugePages, WithoutHugePagesTheImageStaysAndTheCodeGoesOn) {
    const std::string expected = someWork();
    constexpr int NOT_AVAILABLE = 77;
    const int status = inChild([&] {
        if (prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0)
            return NOT_AVAILABLE;
        if (HugePages::moveProgramImage() != 0)
            return 1;
        return someWork() == expected ? 0 : 2;
    });
    if (status == NOT_AVAILABLE)
        GTEST_SKIP() << "huge pages cannot be turned off for a process here";
    EXPECT_EQ(status, 0);
}

TEST(HugePages, HeapKeepsServingAfterItIsPrepared) {
    EXPECT_EQ(inChild([] {
                  const std::size_t advised = HugePages::prepareHeap(8 * HUGE);
                  if (advised % HUGE != 0 || advised > 8 * HUGE)
                      return 1;
                  // Small and large blocks, freed and taken again.
                  std::vector<std::vector<char>> blocks;
                  for (std::size_t size = 16; size <= 8 * HUGE; size *= 4)
                      blocks.emplace_back(size, 'x');
                  blocks.erase(blocks.begin() + 1, blocks.begin() + 4);
                  blocks.emplace_back(3 * HUGE, 'y');
                  for (const auto& block : blocks) {
                      if (block.empty() || (block.front() != 'x' && block.front() != 'y'))
                          return 2;
                  }
                  return 0;
              }),
              0);
}
