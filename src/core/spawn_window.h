#pragma once

namespace zentiq {

/// The run of exponents that new blocks are drawn from. It only ever moves up.
struct SpawnWindow {
    static constexpr int defaultUpdateLimit = 7;

    static constexpr SpawnWindow forNewGame(int winSize) { return {1, winSize}; }

    /// Follows a newly made exponent, and says whether that moved the window. High blocks pull its top along,
    /// `winUpdateLimit` below themselves.
    bool follow(int newExp, int winSize, int winUpdateLimit);

    constexpr bool operator==(const SpawnWindow&) const = default;

    int winMin = 1;
    int winMax = 1;
};

} // namespace zentiq
