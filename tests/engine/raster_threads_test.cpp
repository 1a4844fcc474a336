#include "engine/draw/raster_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace zentiq::engine {
namespace {

TEST(RasterThreads, ThreadsDoEachItemOnceARoundAndAreDoneWithItWhenItReturns) {
    RasterThreads threads(3);
    // Many short rounds, so that a helper that wakes late meets the next round rather than the last.
    for (size_t count : {0u, 1u, 2u, 7u, 40u}) {
        for (int round = 0; round < 200; ++round) {
            std::vector<std::atomic<int>> done(count);
            threads.forEach(count, [&](size_t item) { done[item]++; });
            // What the task wrote is read here without waiting: the round is over once forEach returns.
            for (size_t item = 0; item < count; ++item)
                ASSERT_EQ(done[item].load(std::memory_order_relaxed), 1) << count << " items, item " << item;
        }
    }
}

} // namespace
} // namespace zentiq::engine
