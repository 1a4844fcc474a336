/*
 * Registers sample data for the milestone, reward and sharing screens. Most makers hand out copies
 * of data built along with the table, while the two diamond animations look up the HUD each time
 * they are called, since they point at its coin image and text. Callbacks given to the screens
 * only refresh the HUD's coin counter.
 */
#include "drive/samples.h"
#include "game_screen/hud/game_ui_manager.h"
#include "online/sharing/game_share_screen_data.h"
#include "rewards/fly_in/diamonds_anim_screen_data.h"
#include "rewards/fly_in/diamonds_colletion_screen_data.h"
#include "rewards/fly_in/muti_merge_info_screen_data.h"
#include "rewards/milestones/double_up_screen_data.h"
#include "rewards/milestones/mini_milestone_screen_data.h"
#include "rewards/milestones/new_block_unlock_screen_data.h"
#include "rewards/milestones/new_mile_stone_achieved_screen_data.h"
#include "rewards/milestones/next_goal_screen_data.h"
#include "rewards/milestones/tile_elimination_screen_data.h"

namespace zentiq {
namespace {

constexpr int blockExp = 11;

MilestoneDef milestone() {
    return {.blockExp = blockExp, .reward = 31, .duCost = 220, .offerMsg = "Excellent!"};
}

/// The samples credit nothing, so the counter that one has run up is put back.
template <class... Answer>
Callback<Answer...> restoreCounter() {
    // Captures nothing and finds the HUD when called, so it does nothing if the HUD is gone by
    // then. The answer, if there is one, is ignored.
    return Callback<Answer...>::unowned([](Answer...) {
        if (GameUIManager* hud = GameUIManager::tryInstance())
            hud->updateUserCoins();
    });
}

DiamondsAnimScreenData swoop() {
    GameUIManager* hud = GameUIManager::tryInstance();
    if (!hud)
        return {};
    Node& source = hud->make<Node>();
    source.editLayout().floating = true;
    source.setSize({140, 140});
    // The returned data holds a bare pointer to this node, which is good only until the node
    // destroys itself here.
    source.after(2, [&source] { source.destroy(); });
    return {&source, hud->coinImage, hud->coinText, 100, restoreCounter()};
}

DiamondsColletionScreenData burst() {
    DiamondsColletionScreenData data{
        .topBannerCoinPos = {-400, 860}, .topBannerCoinSize = {100, 100}, .coinsAdded = 100, .onPop = restoreCounter()};
    // Without a HUD, the coin keeps the fixed place and size given above.
    if (GameUIManager* hud = GameUIManager::tryInstance())
        data.aimAt(*hud->coinImage, *hud->coinText);
    return data;
}

template <class Data>
SampleMaker always(Data data) {
    // The lambda owns its copy, so each call returns the same values, whatever an earlier receiver
    // did to its own.
    return [data] { return data; };
}

const bool added = addSamples({
    {ScreenType::NewMileStoneAchievedScreen,
     always(NewMileStoneAchievedScreenData{blockExp, milestone(), restoreCounter<bool>()})},
    {ScreenType::DoubleUpScreen, always(DoubleUpScreenData{blockExp, true, milestone()})},
    {ScreenType::NewBlockUnlockScreen, always(NewBlockUnlockScreenData{.eliminatedBlockExp = 1, .addedBockExp = 7})},
    {ScreenType::NextGoalScreen,
     always(NextGoalScreenData{blockExp, blockExp + 1, milestone(), restoreCounter<bool>()})},
    {ScreenType::MiniMilestoneScreen, always(MiniMilestoneScreenData{blockExp, milestone()})},
    {ScreenType::TileEliminationScreen, always(TileEliminationScreenData{.eliminatedBlockExp = 1, .nextBlockExp = 7})},
    {ScreenType::MutiMergeInfoScreen, always(MutiMergeInfoScreenData{})},
    {ScreenType::GameShareDialog, always(GameShareScreenData{"128,460"})},
    {ScreenType::DiamondsAnimScreen, swoop},
    {ScreenType::DiamondsColletionScreen, burst},
});

} // namespace
} // namespace zentiq
