#include "core/pending_blocks.h"

#include "game_screen/blocks/block.h"

namespace zentiq {

void PendingBlocks::addBlockToPendingList(Block* block) {
    if (block)
        blocks.push_back(block);
}

void PendingBlocks::addBlocksToPendingList(const std::vector<Block*>& more) {
    blocks.insert(blocks.end(), more.begin(), more.end());
}

void PendingBlocks::removeBlockFromPendingList(const Block* block) {
    std::erase(blocks, block);
}

Block* PendingBlocks::getPendingBlock() {
    std::erase_if(blocks, [this](const Block* block) { return !grid.holds(*block); });
    if (blocks.empty())
        return nullptr;

    Block* last = blocks.back();
    removeBlockFromPendingList(last);
    const std::vector<Block*> run = analyzeColForMerge(*last);
    if (run.size() < 3)
        return last;
    return run.size() == 3 ? run[1] : run.front();
}

// The lowest run of two or more of the block's kind in its column, from the bottom up. A run counts only once
// something ends it, so one that reaches the top row does not.
std::vector<Block*> PendingBlocks::analyzeColForMerge(const Block& block) const {
    std::vector<Block*> run;
    for (int row = 0; row < grid.size().rows; ++row) {
        Block* next = grid.at({row, block.col});
        const int runExp = run.empty() ? 0 : run.front()->ValueExp;
        if (next && next->ValueExp == runExp)
            run.push_back(next);
        else if (run.size() >= 2 && runExp == block.ValueExp)
            return run;
        else if (next)
            run = {next};
    }
    return {};
}

} // namespace zentiq
