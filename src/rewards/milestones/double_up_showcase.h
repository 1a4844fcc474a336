#pragma once

#include "app/ui/kit/celebration.h"
#include "game_screen/blocks/block_dummy.h"

namespace zentiq {

/// A block, an arrow, and the block that it could become.
class DoubleUpShowcase : public Node {
public:
    enum class Entrance {
        /// The doubled block springs in and wiggles.
        Plain,
        /// It flips over from the colours of the current one, and is framed and crowned.
        Flip,
    };

    DoubleUpShowcase();

    void present(int blockExp, Entrance entrance);

private:
    void enterPlainly();
    void enterFlipping(int blockExp);
    void changeSprites(int blockExp);
    void animateArrow();
    /// Sweeps the shine over the block and then flashes the star.
    void gleam(double sweepSeconds, std::function<void()> onStarFlashed);

    BlockDummy* currentBlock = nullptr;
    Image* arrow = nullptr;
    Halo* halo = nullptr;
    /// The doubled block with everything that adorns it.
    Node* prize = nullptr;
    BlockDummy* x2Block = nullptr;
    Node* gold = nullptr;
    Node* crownImage = nullptr;
    Node* shinner = nullptr;
    Node* star = nullptr;
    bool starHasFlashed = false;
};

} // namespace zentiq
