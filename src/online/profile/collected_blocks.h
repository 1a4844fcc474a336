#pragma once

#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

#include <array>

namespace zentiq {

/// One count for each suffix (1K to 512K, 1M to 512M...), and a last one for the infinity block.
using CollectedCounts = std::array<int, 61>;

/// Takes a profile's `blocks`. A tally that cannot be read counts as empty.
CollectedCounts countCollectedBlocks(std::string_view blocks);

/// A scrolling grid of how many blocks of each size a player has made.
class CollectedBlocks : public Panel {
public:
    CollectedBlocks();

    void show(const CollectedCounts& counts);

private:
    Build<Node> makeCell(size_t index);

    std::array<Label*, std::tuple_size_v<CollectedCounts>> values{};
};

} // namespace zentiq
