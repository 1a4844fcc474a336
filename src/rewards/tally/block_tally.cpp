/*
 * Counts the blocks made by merging, in two stages: each merge goes into a pending list, and the
 * end of a merge cycle adds that list to the user's tally, loaded on first use.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/records/record_json.h"
#include "platform/parse.h"

#include <algorithm>

namespace zentiq {

namespace {

using Tally = std::vector<BlocksCollected>;

// Keeps one entry per block value: {8, 2} plus {8, 1} becomes {8, 3}, with the sum clamped.
void add(Tally& tally, BlocksCollected made) {
    const auto entry = std::ranges::find(tally, made.block, &BlocksCollected::block);
    if (entry == tally.end())
        tally.push_back(made);
    else
        entry->count = platform::addClamped(entry->count, made.count);
}

Tally storedTally() {
    const auto text = platform::trim(profile().blocks);
    return text.empty() || text == "null" ? Tally() : parseList<BlocksCollected>(text);
}

} // namespace

void AppManager::onSingleMerge(int newExp) {
    add(globals().intermediateBlocks, {.block = newExp, .count = 1});
}

void AppManager::onMergeCycleComplete() {
    auto& tally = globals().userBlocksCollected;
    try {
        if (!tally)
            tally = storedTally();
    } catch (const std::invalid_argument& error) {
        // Left unloaded, a tally that cannot be read is at least never written over.
        log::error("Exception in onMergeCycleComplete = {}", error.what());
        // The pending blocks are kept, so the next cycle tries again with them included.
        return;
    }
    for (const auto& made : globals().intermediateBlocks)
        add(*tally, made);
    globals().intermediateBlocks.clear();
}

} // namespace zentiq
