#pragma once

#include "core/cell.h"

namespace zentiq {

class Block;

/// The first-run tutorial as the board sees it. Apart from the first two, these are called only while it runs.
class BoardTutorial {
public:
    virtual ~BoardTutorial() = default;

    virtual bool isRunning() = 0;
    /// The player has seen the demo of an earlier version and is never to get the tutorial.
    virtual void markFinished() = 0;

    /// Builds the current step on the board.
    virtual void Setup() = 0;
    /// Whether the block may be dropped into that cell. The board takes a refused block back to where it was lifted.
    virtual bool onMoveBlock(Block& block, Cell cell) = 0;
    /// The merge checks that follow a move are over.
    virtual void onMerge() = 0;
    /// The exponent of the next block to enter that column.
    virtual int getBlockExp(int col) = 0;
    /// The row that follows a move is in, and its merge checks come next.
    virtual void updateBlockValue() = 0;
};

} // namespace zentiq
