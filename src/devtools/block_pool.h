#pragma once

#include "game_screen/blocks/block.h"

#include <deque>

namespace zentiq {

/// A first-in, first-out pool of block views, to compare the board's own pool with. No scene has one by default.
class BlockPool : public Node, public Instance<BlockPool> {
public:
    explicit BlockPool(BlockHost& host) : host(host) {}

    /// `position` is on the canvas. Without a `parent` the view stays where it is in the tree.
    Block& GetFromPool(Node* parent = nullptr, Vec2 position = {}, Vec2 localScale = {1, 1});
    /// Returning a view twice is harmless.
    void ReturnToPool(Block& block);

private:
    BlockHost& host;
    /// Handles, because a view that was given another parent dies with it.
    std::deque<Handle<Block>> blocksPool;
};

} // namespace zentiq
