#pragma once

#include "app/ui/kit/celebration.h"
#include "game_screen/blocks/block_dummy.h"

namespace zentiq {

/// Three blocks in a row that slide across a dialog. The one in the middle of the dialog is large and lit.
class BlockStrip : public Node {
public:
    /// The two lengths of time that an entrance is made of.
    struct Pace {
        double shortTime;
        double slideTime;

        constexpr double firstArrival() const { return slideTime; }
        constexpr double secondArrival() const { return slideTime + shortTime + slideTime; }
    };

    explicit BlockStrip(Color haloColor = palette::amber);

    /// Fills the blocks and puts the row out of view, with the first block as the large one.
    void show(std::array<int, 3> exponents);
    BlockDummy& block(size_t index) { return *blocks.at(index); }

    /// Both belong to the third block, and hide with it.
    Node& lockImage() { return *lockImage_; }
    Node& nextText() { return *nextText_; }

    void lightUp(double delay, Pace pace);
    /// Brings the first block to the middle.
    void slideIn(double delay, Pace pace);
    /// The same, and then moves on to the second block.
    void slideToSecond(Pace pace);

private:
    void focus(size_t index, bool lit, Pace pace);

    Halo* halo = nullptr;
    Node* blocksPanel = nullptr;
    std::array<BlockDummy*, 3> blocks{};
    Node* lockImage_ = nullptr;
    Node* nextText_ = nullptr;
};

} // namespace zentiq
