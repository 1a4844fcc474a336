#include "game_screen/game_end.h"

#include "app/app_manager.h"
#include "core/game_core.h"
#include "game_screen/hud/game_ui_manager.h"

namespace zentiq {

void endCurrentGame(int playTime, bool isGameReset) {
    // The board is still there, and a save, such as the one on leaving for an ad, would bring the game back.
    if (GameCore* core = GameCore::tryInstance())
        core->gameCanSave = false;
    if (GameUIManager* hud = GameUIManager::tryInstance())
        app().savePlayTime(hud->takePlayTimeCounter());
    app().deleteSavedGame();
    app().GameOver(playTime, isGameReset);
}

} // namespace zentiq
