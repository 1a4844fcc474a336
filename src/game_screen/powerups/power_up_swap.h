#pragma once

#include "game_screen/powerups/power_up_frame.h"

#include <array>

namespace zentiq {

class BlockDummy;

/// The swap: two tapped blocks trade cells. Trading equal blocks costs nothing.
class PowerUpSwap : public PowerUpFrame {
public:
    explicit PowerUpSwap(BoardView& board);

    void onBlockClick(Block& block) override;

private:
    void onOpened() override;
    void onClosed(bool isPowerUpUsed) override;

    Routine tradeIconBlocks();
    void mark(Node& marquee, const Block& block);
    Routine exchange(Choice first, Choice second);
    void flyToCell(Block& block);

    std::array<BlockDummy*, 2> iconBlocks{};
    std::array<Node*, 2> marqueeAnimators{};
    std::vector<Choice> selectedBlocks;
};

} // namespace zentiq
