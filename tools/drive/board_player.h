#pragma once

#include "drive/board_audit.h"
#include "drive/board_pointer.h"
#include "platform/random.h"

#include <optional>

namespace zentiq {

/// Plays the running board through the pointer, the same way for the same seed. It plays roughly on purpose: it
/// flicks, strays off the board, and presses and lets go in the middle of cascades. Every frame and every rest is
/// audited, so each of its functions may throw `BoardAudit::Violation`.
class BoardPlayer {
public:
    struct Style {
        /// The share of its moves that go for a merge. The others go anywhere.
        double skill = 0.8;
        /// The share that it follows with the next before the board has come to rest.
        double haste = 0.7;
        /// After this many moves it plays to lose, or its games would hardly ever end.
        int stamina = 300;
    };

    /// The board must be at rest. `runFrame` moves the game on by one frame.
    BoardPlayer(std::function<void()> runFrame, uint64_t seed, Style style);
    BoardPlayer(const BoardPlayer&) = delete;

    /// False, without a move, once the game is over.
    bool playMove();
    void waitForRest();

    const BoardAudit& audit() const { return audit_; }
    long framesPlayed() const { return frames; }

private:
    struct Pair {
        Cell from;
        Cell to;
    };

    std::optional<Pair> choosePair();
    void dragToMerge(Pair pair);
    void dragAnywhere();
    void wasteMove();
    Cell anyBlock();
    void moveTo(BoardPoint point);
    void frame();
    void idle(int mostFrames);

    std::function<void()> runFrame;
    BoardPointer pointer{[this] { frame(); }};
    BoardAudit audit_;
    platform::RandomGenerator random;
    Style style;
    int moves = 0;
    long frames = 0;
};

} // namespace zentiq
