#pragma once

namespace zentiq {

class Block;
class BlockGrid;

enum class PowerUpType { None, Destroy, Swap, ReShuffle, Bomb, Block2x };

/// The screen on which the player aims a power-up. It changes the grid itself, and ends each opening with one call of
/// its `GameCore::onPowerUp...Closed`.
class PowerUpOverlay {
public:
    virtual ~PowerUpOverlay() = default;

    /// Called once, when the board has been laid out. The grid lives as long as the scene.
    virtual void init(float gameBoardScale, BlockGrid& blockMatrix) = 0;
    virtual void activatePowerUpScreen() = 0;
    /// A tap on a block that is in the grid.
    virtual void onBlockClick(Block& block) = 0;
};

} // namespace zentiq
