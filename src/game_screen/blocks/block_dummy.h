#pragma once

#include "game_screen/blocks/block_face.h"

namespace zentiq {

/// A still picture of a block, for dialogs: `ui::make<BlockDummy>(11).size(240)`.
class BlockDummy : public BlockFace {
public:
    explicit BlockDummy(int exp = 1) { Set(exp); }

    /// In the current theme.
    void Set(int exp);
    void Set(int exp, const BlockTheme& entry, bool hideText);
};

} // namespace zentiq
