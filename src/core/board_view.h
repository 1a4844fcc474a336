#pragma once

#include "core/block_grid.h"
#include "core/board_geometry.h"
#include "engine/scene/pool.h"

namespace zentiq {

class AnimationController;
class BlockAnimManager;
class BlockHost;

/// The board on screen: frame, tiles, blocks and merge effects, in the colours of the current theme. It moves a block
/// to the cell recorded in it and knows no rule. Place it anywhere; its box is the board image's.
class BoardView : public Node {
public:
    BoardView();

    /// Sizes the board and lays its tiles. Both arguments must last as long as blocks are in use.
    void layOut(const BoardGeometry& cells, BlockHost& blockHost);

    /// The parent of every block. `BoardGeometry` is in its units.
    Node& blocksContainer() const { return *container; }
    /// In front of the blocks and in the same units.
    Node& effectsLayer() const { return *effects; }
    /// A strip behind each column, hidden until somebody has a use for it.
    const std::vector<Node*>& blockLaneObjs() const { return lanes; }
    Vec2 worldCentreOf(Cell cell) const { return container->toWorld(geometry->centreOf(cell)); }

    /// Lets an overlay show the blocks in front of itself. They stay where they are on screen.
    void lendBlocksTo(Node& gameBoardReplica) { container->reparent(gameBoardReplica); }
    void takeBlocksBack();

    /// A block of that exponent, standing in that cell.
    Block& getBlockFromPool(Cell cell, int exp);
    void returnBlockToPool(Block& block);
    /// Every block that is showing, whether or not it is in the grid.
    std::vector<Block*> blocksInUse() const;

    void snapToCell(Block& block) const;
    void glideToCell(Block& block) const;
    /// Straight down its column, as after a drop.
    void dropToCell(Block& block) const;
    /// Frees the block from its own movements and brings it in front, to follow the pointer.
    void lift(Block& block) const;
    /// Says that the block cannot move.
    void shudder(Block& block) const;
    /// The start of a new block's way up into its cell.
    void placeBelowBoard(Block& block);
    /// The whole way, for the first rows of a game.
    void flyIn(Block& block, double delay);
    /// `survivor` has its new value already.
    void showMerge(Block& survivor, const Block& absorbed) const;

    /// Draws the blocks row by row from the bottom, and `held`, if any, over them all.
    void refreshBoard(const BlockGrid& grid, Block* held) const;
    /// While a screen stands in front of the board, its crowned block holds its stars still.
    void holdStars(bool held);
    void blockInputFor(double seconds);

private:
    void ApplyTheme();
    void setBoardTiles();
    void addLanes();
    void hideWhatIsBelowFor(double seconds);

    const BoardGeometry* geometry = nullptr;
    BlockHost* host = nullptr;

    Node* boardImage = nullptr;
    Node* boardBorder = nullptr;
    Node* tileContainer = nullptr;
    std::vector<Node*> lanes;
    AnimationController* trails = nullptr;
    /// Reaches well past the board except at the bottom, where it can cut off the blocks that come in.
    Node* blocksWindow = nullptr;
    Node* container = nullptr;
    Node* effects = nullptr;
    BlockAnimManager* bursts = nullptr;
    Node* inputBlockingPanel = nullptr;

    Pool<Block> blocksPool;
    bool starsHeld = false;
    Task unclip;
};

} // namespace zentiq
