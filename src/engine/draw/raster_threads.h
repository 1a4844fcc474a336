#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zentiq::engine {

/// Threads kept for the pictures that a frame rasterises side by side. They start with the game and wait between
/// frames, since starting a thread waits while another loads a library, as the sound library loads when the first
/// sound plays.
class RasterThreads {
public:
    /// Work is shared among `helpers` threads and the caller's.
    explicit RasterThreads(size_t helpers);
    RasterThreads(const RasterThreads&) = delete;
    RasterThreads& operator=(const RasterThreads&) = delete;

    using Task = std::function<void(size_t item)>;
    /// Calls `task` once for every item below `count`, on these threads and the caller's, and returns when all are
    /// done. What the first item to fail threw is thrown again then.
    void forEach(size_t count, const Task& task);

private:
    struct Round {
        const Task* task = nullptr;
        size_t count = 0;
    };

    void serve(const std::stop_token& stop);
    void work(const Round& round);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable finished;
    Round current;
    /// Counts the rounds, so that a helper takes part in each at most once.
    uint64_t rounds = 0;
    /// Helpers join a round only while it is open, so that none is left holding its task once `forEach` returns.
    bool open = false;
    size_t busy = 0;
    std::exception_ptr failure;
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> helpers;
};

} // namespace zentiq::engine
