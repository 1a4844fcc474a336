#include "engine/draw/raster_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace zentiq::engine {
namespace {

TEST(RasterThreads, DoEachItemOnceARoundAreDoneWithItWhenItReturnsAndPassOnAFailure) {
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
    // A failure comes back to the caller once the round is over, and the other items are still done.
    std::vector<std::atomic<int>> done(40);
    EXPECT_THROW(threads.forEach(done.size(),
                                 [&](size_t item) {
                                     if (item == 7)
                                         throw std::runtime_error("no picture");
                                     done[item]++;
                                 }),
                 std::runtime_error);
    EXPECT_EQ(std::ranges::count_if(done, [](const std::atomic<int>& times) { return times == 1; }), 39);
    threads.forEach(1, [&](size_t) { done[7]++; });
    EXPECT_EQ(done[7], 1) << "the pool goes on after it";
}

} // namespace
} // namespace zentiq::engine
