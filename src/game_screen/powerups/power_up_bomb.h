#pragma once

#include "game_screen/powerups/power_up_frame.h"

#include <array>

namespace zentiq {

class DemoDialog;
class Explosion;
class RippleEffectController;

/// The bomb: dragged over the board or sent to a tapped block, it clears three by three cells.
class PowerUpBomb : public PowerUpFrame {
public:
    explicit PowerUpBomb(BoardView& board);

    void onBlockClick(Block& block) override;
    void onBombMouseDown();
    void onBombMouseUp();

private:
    void onOpened() override;
    void onClosed(bool isPowerUpUsed) override;

    /// The centre of the cells that the bomb would clear from where it is now; none while no block is near.
    std::optional<Cell> findWindow() const;
    void followPointer();
    void showTarget(std::optional<Cell> centre);
    void hideTarget();
    Routine flyTo(Cell centre);
    void detonate(Cell centre);
    void clearWindow(Cell centre);

    Node* bombImage = nullptr;
    Node* bombEffectiveArea = nullptr;
    std::array<RippleEffectController*, 4> rippleEffectControllers{};
    Explosion* smokeAnimController = nullptr;
    DemoDialog* demoDialog = nullptr;
    Task dragging;
};

} // namespace zentiq
