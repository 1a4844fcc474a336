#pragma once

#include "game_screen/effects/confetti.h"
#include "game_screen/effects/good_job_anim.h"
#include "game_screen/hud/pieces/board_alert.h"
#include "game_screen/hud/pieces/diamond_bonus.h"
#include "game_screen/hud/pieces/drop_menu.h"
#include "game_screen/hud/pieces/hand_anim_manager2.h"
#include "game_screen/hud/pieces/menu_strip.h"
#include "game_screen/hud/pieces/power_up_dock.h"
#include "game_screen/hud/pieces/start_screen.h"
#include "game_screen/hud/pieces/top_bar.h"
#include "game_screen/hud/startup_merges_tracker.h"

namespace zentiq {

class GameUIManager;

/// Everything the HUD shows. From the top: the counters, room for the board, the power-ups and the menus, with the
/// banner's strip above or below them all; the effects float in front.
class HudView : public Node {
public:
    HudView(GameUIManager& controller, Node& board);

    /// Puts the board between the bars at that scale, or a smaller one on the few displays where it would not fit.
    void fitBoard(float screenScale);
    /// Uncovers the scene as it opens: the plain cover fades, or goes at once when a screen opens over it.
    void fadeIn();

    Node& board;
    TopBar* topBar = nullptr;
    PowerUpDock* dock = nullptr;
    MenuStrip* bottomStrip = nullptr;
    BoardAlert* alertOutline = nullptr;
    GoodJobAnim* goodJobAnim = nullptr;
    DiamondBonus* diamondBonus = nullptr;
    Confetti* newBlockCelebration = nullptr;
    HandAnimManager2* hammerDemoManager = nullptr;
    DropMenu* dropMenu = nullptr;
    StartScreen* startScreen = nullptr;

private:
    void addBars(GameUIManager& controller);
    void addEffects(GameUIManager& controller);
    void adjustForDisplay();
    void ApplyTheme();
    void uncover();

    Node* bars = nullptr;
    Node* boardRoom = nullptr;
    /// Lies on the board, at its size and scale.
    Node* boardFront = nullptr;
    Node* scoreTopBar = nullptr;
    Node* gameStartImage = nullptr;
    Task coverWatch;
};

} // namespace zentiq
