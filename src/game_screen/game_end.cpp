#include "game_screen/game_end.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "app/ui_globals.h"
#include "core/game_core.h"
#include "game_screen/hud/game_ui_manager.h"
#include "online/ads/ads_manager.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {
namespace {

int livesUsed() {
    return prefs().getInt(UIGlobals::noOfLivesKey, 1);
}

} // namespace

bool canContinueWithVideo() {
    return globals().doContinueGameOnRV && livesUsed() < UIGlobals::maxLife && ads().isRewardedVideoAvailable();
}

void countContinue() {
    prefs().setInt(UIGlobals::noOfLivesKey, livesUsed() + 1);
}

void endCurrentGame(int playTime, bool isGameReset) {
    // The board is still there, and a save, such as the one on leaving for an ad, would bring the game back.
    if (GameCore* core = GameCore::tryInstance())
        core->gameCanSave = false;
    // The game's end is stored whole, its play time, the deleted board and the milestones made anew, or not at all.
    // The quests go with it: they count merges that no saved board may hold, and that the board's end cannot replay.
    app().tryStore([&] {
        if (GameUIManager* hud = GameUIManager::tryInstance())
            app().savePlayTime(hud->takePlayTimeCounter());
        DailyQuestManager::instance().saveDailyQuestData();
        app().deleteSavedGame();
        app().GameOver(playTime, isGameReset);
    });
}

} // namespace zentiq
