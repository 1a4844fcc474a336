#pragma once

#include "app/globals.h"
#include "app/ui/abbreviation.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/hud/hud_view.h"
#include "support/play_test.h"

namespace zentiq {

/// A game under way, whose HUD the test reports to in the board's place.
class HudTest : public PlayTest {
protected:
    static GameUIManager& hud() { return GameUIManager::instance(); }
    static HudView& view() { return hud().view(); }

    static void reportMerges(int count) { hud().OnMergeCompletion(count, Rect::around({}, {140, 140}), 2); }
    static void reportMilestone(int exp) { hud().OnMilestoneAchieved(false, exp, exp + 1, 1, {}); }

    void reloadScene() {
        stage().loadScene("Game");
        wait(2);
    }
    /// The scene may have opened with a popup.
    void closeScreens() {
        for (int tries = 0; tries < 10 && !screens().empty(); ++tries) {
            wait(1);
            back();
            wait(1);
        }
        ASSERT_THAT(screens(), testing::IsEmpty());
    }
    size_t logged(std::string_view event) const {
        return std::ranges::count(events(event), "analytics", &platform::Journal::Entry::service);
    }
};

} // namespace zentiq
