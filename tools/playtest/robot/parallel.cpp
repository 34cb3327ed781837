/*
 * Spreads numbered jobs over forked processes. The workers draw job numbers from a shared counter
 * and write each result into its own slot of shared memory, which the parent copies out once all
 * of them have ended well.
 */
#include "playtest/robot/parallel.hpp"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

/// Memory that forked processes share.
auto sharedMemory(std::size_t size) {
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory between processes");
    const auto release = [size](std::byte* start) { munmap(start, size); };
    return std::unique_ptr<std::byte, decltype(release)>(static_cast<std::byte*>(memory), release);
}

// An exception must not unwind into the child's copy of the caller. _exit skips the exit handlers
// inherited from the parent and flushes nothing, hence the fflush before it.
[[noreturn]] void runAndExit(const std::function<void()>& work) {
    int exitCode = 0;
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        exitCode = 1;
    }
    std::fflush(nullptr);
    _exit(exitCode);
}

// A failed fork (-1) and a death by signal count as failures too.
bool succeeds(pid_t process) {
    int status = 0;
    while (process > 0 && waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return process > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void runForked(std::size_t count, int processes, std::size_t size, void* results,
               const std::function<void(std::size_t, void*)>& work) {
    if (count == 0) return;
    const auto shared = sharedMemory(count * size);
    const auto counter = sharedMemory(sizeof(std::atomic_size_t));
    auto& nextJob = *new (counter.get()) std::atomic_size_t(0);
    const auto takeJobs = [&] {
        // Each worker draws one number too many before it stops: 5 jobs and 2 workers leave the
        // counter at 7.
        for (std::size_t job = nextJob++; job < count; job = nextJob++) work(job, shared.get() + job * size);
    };

    // Text still buffered here would be copied into each child and printed again.
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    while (int(workers.size()) < processes) {
        if (workers.emplace_back(fork()) == 0) runAndExit(takeJobs);
    }
    bool allWell = true;
    // Waits for every worker even after a failure, so none is left behind.
    for (const pid_t worker : workers) allWell &= succeeds(worker);
    if (!allWell) throw std::runtime_error("a worker process failed");
    std::memcpy(results, shared.get(), count * size);
}

int coreCount() {
    return std::max(1, int(std::thread::hardware_concurrency()));
}
