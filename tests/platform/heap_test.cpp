#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/desktop/heap.hpp"

using namespace platform;

namespace {

char* heapEnd() {
    return static_cast<char*>(sbrk(0));
}

void* touchedBlock(std::size_t bytes) {
    void* block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    return block;
}

}  // namespace

// Each test runs in a process of its own, so the heap starts as it does in the game.
TEST(StartingHeap, HasRoomAndKeepsWhatIsFreedUntilItSettles) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
    constexpr std::size_t atlas = 8 << 20;
    char* const before = heapEnd();
    StartingHeap heap;
    char* const roomy = heapEnd();
    EXPECT_GE(roomy - before, std::ptrdiff_t{64 << 20});

    // A block as large as an atlas comes from the room, and freeing it gives nothing back, even when asked.
    std::free(touchedBlock(atlas));
    trimHeap();
    EXPECT_EQ(heapEnd(), roomy);
    keepHeapSmall();
    std::free(touchedBlock(atlas));
    EXPECT_EQ(heapEnd(), roomy);

    heap.settle();
    EXPECT_LT(heapEnd(), before + (4 << 20));

    // From then on large blocks are mapped on their own, and go back as they are freed.
    char* const settled = heapEnd();
    std::free(touchedBlock(atlas));
    EXPECT_LE(heapEnd(), settled + (1 << 20));
    heap.settle();
}
