/*
 * Lends out block views, the longest idle first, and deactivates returned ones for reuse instead
 * of destroying them.
 */
#include "devtools/block_pool.h"

#include <algorithm>

namespace zentiq {

Block& BlockPool::GetFromPool(Node* parent, Vec2 position, Vec2 localScale) {
    Block* block = nullptr;
    // Handles that yield null are dropped on the way. The pop follows the assignment, so the entry
    // of the view found leaves the queue too.
    for (; !block && !blocksPool.empty(); blocksPool.pop_front())
        block = blocksPool.front().get();
    if (!block)
        block = &make<Block>(host);

    block->setActive(true);
    if (parent)
        block->reparent(*parent);
    block->setWorldPosition(position);
    block->setScale(localScale);
    return *block;
}

void BlockPool::ReturnToPool(Block& block) {
    block.setActive(false);
    if (std::ranges::none_of(blocksPool, [&](const Handle<Block>& idle) { return idle.get() == &block; }))
        blocksPool.emplace_back(&block);
}

} // namespace zentiq
