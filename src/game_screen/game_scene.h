#pragma once

#include "core/game_core.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "online/popups/in_app_review_android.h"

namespace zentiq {

class GameUIManager;

/// The scene "Game": the background, the board, the HUD around it, and the rules that play on it.
class GameScene : public Scene {
public:
    GameScene();

    void onStart() override;

private:
    void ApplyTheme();

    Node* background = nullptr;
    Image* wallpaper = nullptr;
    BoardView* board = nullptr;
    GameUIManager* hud = nullptr;
    InAppReviewAndroid review;
    std::optional<GameCore> core;
};

} // namespace zentiq
