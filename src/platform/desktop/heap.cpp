#include "platform/desktop/heap.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace platform {
namespace {

constexpr std::uintptr_t hugePage = 2 << 20;
constexpr int largestKeptBlock = 1 << 20;
// The largest block the allocator will take from its heap rather than map on its own.
constexpr int largestHeapBlock = 32 << 20;
// Opening the window, the first atlas and the first frame take less than this.
constexpr int startingRoom = 96 << 20;
constexpr int usualTopPad = 128 << 10;

std::atomic<bool> starting = false;

void applySteadySettings() {
    mallopt(M_MMAP_THRESHOLD, largestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * largestKeptBlock);
}

char* heapEnd() {
    return static_cast<char*>(sbrk(0));
}

}  // namespace

void keepHeapSmall() {
    if (!starting) applySteadySettings();
}

void trimHeap() {
    if (!starting) malloc_trim(0);
}

StartingHeap::StartingHeap() {
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    // A block larger than what the heap has free makes it grow by the room as well.
    mallopt(M_TOP_PAD, startingRoom);
    char* const before = heapEnd();
    void* const probe = std::malloc(largestHeapBlock / 2);
    // The block is never used, and the compiler would otherwise leave it out.
    asm volatile("" : : "r"(probe) : "memory");
    char* const after = heapEnd();
    mallopt(M_TOP_PAD, usualTopPad);
    const auto firstWhole = (reinterpret_cast<std::uintptr_t>(before) + hugePage - 1) & ~(hugePage - 1);
    if (after > reinterpret_cast<char*>(firstWhole)) {
        begin_ = reinterpret_cast<char*>(firstWhole);
        madvise(begin_, after - begin_, MADV_HUGEPAGE);
    }
    std::free(probe);
    starting = true;
}

void StartingHeap::settle() {
    if (std::exchange(settled_, true)) return;
    starting = false;
    applySteadySettings();
    malloc_trim(0);
    // What is left of the heap is in large pages, but it grows and is given back as before.
    if (char* const end = heapEnd(); begin_ && end > begin_) madvise(begin_, end - begin_, MADV_NOHUGEPAGE);
}

}  // namespace platform
