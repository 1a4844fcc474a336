#pragma once

#include "app/ui/kit/celebration.h"
#include "game_screen/blocks/block_dummy.h"

namespace zentiq {

/// One large block that springs into a dialog, lights up and wiggles.
class PrizeBlock : public Node {
public:
    PrizeBlock();

    /// `onLanded` may be empty.
    void present(int exp, std::function<void()> onLanded = {});

private:
    Halo* halo = nullptr;
    BlockDummy* block = nullptr;
};

} // namespace zentiq
