#pragma once

#include "game_screen/powerups/power_up_frame.h"

namespace zentiq {

class DemoDialog;
class DoublingBurst;
class Notification2;

/// The 2x: doubles the tapped block, unless that is the game's highest.
class PowerUpBlock2x : public PowerUpFrame {
public:
    explicit PowerUpBlock2x(BoardView& board);

    void onBlockClick(Block& block) override;

private:
    void onOpened() override;
    void onClosed(bool isPowerUpUsed) override;

    void beginDoubling(Block& block);
    Routine revealDoubled(Choice choice);

    DoublingBurst* blockAnimController = nullptr;
    Notification2* notification = nullptr;
    DemoDialog* demoDialog = nullptr;
    Block* lastClickedBlock = nullptr;
};

} // namespace zentiq
