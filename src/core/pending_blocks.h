#pragma once

#include "core/block_grid.h"

namespace zentiq {

/// The blocks that may have come to rest on or under an equal one, and so wait for a merge check. Last in, first out.
class PendingBlocks {
public:
    explicit PendingBlocks(const BlockGrid& grid) : grid(grid) {}

    bool empty() const { return blocks.empty(); }
    void clear() { blocks.clear(); }

    /// Takes the content of a cell as it comes: null is passed over.
    void addBlockToPendingList(Block* block);
    void addBlocksToPendingList(const std::vector<Block*>& more);
    void removeBlockFromPendingList(const Block* block);

    /// The block to check next, or null. Those that have left the grid meanwhile are dropped. A block whose column
    /// holds three of its kind in a row gives way to the middle one, so that all three merge at once.
    Block* getPendingBlock();

private:
    std::vector<Block*> analyzeColForMerge(const Block& block) const;

    const BlockGrid& grid;
    std::vector<Block*> blocks;
};

} // namespace zentiq
