#pragma once

#include <cstddef>

namespace platform {

/// Sets the allocator to give large blocks back to the system as they are freed, as a game that loads and releases
/// whole atlases needs. Left to itself the allocator soon keeps even blocks as large as a page, and never gives them
/// back.
void keepHeapSmall();

/// Gives the system back what the allocator holds and does not use, unless the game is starting.
void trimHeap();

/// While the game starts, its allocations come from a heap in large pages that keeps what is freed. Faulting in four
/// kilobytes at a time is most of the cost of opening the window, uploading the first atlas and drawing the first
/// frame; in large pages it is a tenth of that. `settle` goes over to the steady settings of `keepHeapSmall`, and
/// gives back what the start did not use.
class StartingHeap {
public:
    StartingHeap();
    StartingHeap(const StartingHeap&) = delete;
    StartingHeap& operator=(const StartingHeap&) = delete;
    ~StartingHeap() { settle(); }

    void settle();

private:
    char* begin_ = nullptr;
    bool settled_ = false;
};

}  // namespace platform
