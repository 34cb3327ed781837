#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

/// Does jobs 0 to count − 1 in forked processes, since a process holds one game at a time. Each job writes `size`
/// bytes of `results`. Throws if a process fails.
void runForked(std::size_t count, int processes, std::size_t size, void* results,
               const std::function<void(std::size_t job, void* result)>& work);

/// The results of `work(0)` to `work(count − 1)`.
template <class Work>
auto inParallel(std::size_t count, int processes, Work work) {
    using Result = std::invoke_result_t<Work, std::size_t>;
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> results(count);
    runForked(count, processes, sizeof(Result), results.data(),
              [&](std::size_t job, void* result) { *static_cast<Result*>(result) = work(job); });
    return results;
}

int coreCount();
