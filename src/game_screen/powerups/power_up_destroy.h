#pragma once

#include "game_screen/powerups/power_up_frame.h"

namespace zentiq {

class DemoDialog;
class SmashAnim;

/// The hammer: it flies to the tapped block and smashes it.
class PowerUpDestroy : public PowerUpFrame {
public:
    explicit PowerUpDestroy(BoardView& board);

    void onBlockClick(Block& block) override;
    /// Once in the life of the installation.
    void showHammerDemo();

private:
    void onOpened() override;
    void onClosed(bool isPowerUpUsed) override;

    Tween strike(double startDelay, std::function<void()> atBottom);
    void runHammerStrikeAnim();
    void stopHammer();
    Routine smash(Choice choice);
    void hit(Block& block);

    Node* hammer = nullptr;
    Node* hammerStrike = nullptr;
    /// Lies on the block from the blow until it bursts.
    Handle<Node> crack;
    SmashAnim* smashAnim = nullptr;
    DemoDialog* hammerDemoDialog = nullptr;
};

} // namespace zentiq
