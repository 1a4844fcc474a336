#include "engine/draw/raster_threads.h"

#include <SDL.h>

#include <system_error>
#include <utility>

namespace zentiq::engine {

RasterThreads::RasterThreads(size_t wanted) {
    // SDL shares one description of a pixel format among the surfaces that use it, made by the first that asks.
    // Made here, before the threads, it is only ever found by them.
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888})
        static_cast<void>(SDL_AllocFormat(format));
    try {
        while (helpers.size() < wanted)
            helpers.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    } catch (const std::system_error&) {
        // Fewer threads share the work.
    }
}

void RasterThreads::forEach(size_t count, const Task& task) {
    const Round round{&task, count};
    {
        const std::lock_guard lock(mutex);
        current = round;
        next = 0;
        open = true;
        ++rounds;
    }
    wake.notify_all();
    work(round);
    std::unique_lock lock(mutex);
    open = false;
    finished.wait(lock, [&] { return busy == 0; });
    current = {};
    if (std::exception_ptr failed = std::exchange(failure, {}))
        std::rethrow_exception(failed);
}

void RasterThreads::serve(const std::stop_token& stop) {
    uint64_t seen = 0;
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [&] { return rounds != seen; })) {
        seen = rounds;
        if (!open)
            continue;
        const Round round = current;
        ++busy;
        lock.unlock();
        work(round);
        lock.lock();
        if (--busy == 0)
            finished.notify_all();
    }
    lock.unlock();
    // SDL keeps data for each thread, its last error among it, until a thread that it did not make says it is done.
    SDL_TLSCleanup();
}

void RasterThreads::work(const Round& round) {
    for (size_t item = next++; item < round.count; item = next++)
        try {
            (*round.task)(item);
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
}

} // namespace zentiq::engine
