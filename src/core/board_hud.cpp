/*
 * Each default answer calls straight back into the game core before it returns, so no player is
 * asked.
 */
#include "core/board_hud.h"

#include "core/game_core.h"

namespace zentiq {

void BoardHud::onNewGameStart() {
    gameCore().onNewBlockSelectionAtStartup(1);
}

void BoardHud::OnMilestoneAchieved(bool, int, int, int, Rect) {
    gameCore().onMilestoneDialogPop(false);
}

void BoardHud::OnExpWindowUpdate(int, int, bool) {
    gameCore().onWinExpWinPop();
}

} // namespace zentiq
