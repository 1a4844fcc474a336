/*
 * Builds the tiles that open the game's dialogs with sample data, so each can be looked at without
 * playing up to it. Most tiles capture their data when the list is built and push a copy of it at
 * every press. Those that depend on live state, such as pop-ups, milestones and the current score,
 * look it up at the press instead. Dialogs that pay out diamonds also get pointers to nodes of the
 * calling screen, which therefore has to stay alive as long as the tiles.
 */
#include "devtools/dialog_bench.h"

#include "app/app_manager.h"
#include "app/codes.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/ui/abbreviation.h"
#include "game_screen/game_over/game_over_screen_data.h"
#include "game_screen/powerups/power_up_destroy_dialog_data.h"
#include "game_screen/start_block/block_selection_screen_data.h"
#include "online/ads/ad_break_screen_data.h"
#include "online/popups/ads_popup_data.h"
#include "online/privacy/gdpr_screen_data.h"
#include "rewards/cards/card_collection_data.h"
#include "rewards/daily_gift/daily_gift_screen_data.h"
#include "rewards/daily_reward/daily_reward_data.h"
#include "rewards/fly_in/diamonds_anim_screen_data.h"
#include "rewards/milestones/double_up_screen_data.h"
#include "rewards/milestones/mini_milestone_screen_data.h"
#include "rewards/milestones/new_block_unlock_screen_data.h"
#include "rewards/milestones/new_mile_stone_achieved_screen_data.h"

namespace zentiq {
namespace {

constexpr int eliminatedExp = 87;
constexpr int addedExp = 93;
constexpr int lastFiniteExp = 607;
constexpr int milestoneExp = 32;
constexpr int doubleUpExp = 33;
constexpr int playSeconds = 90;
constexpr int flownDiamonds = 200;

// The data travels as std::any, so the compiler cannot check that its type is the one the screen
// expects; a new tile must pair the two correctly. The captured value is kept, so the tile works
// more than once.
std::function<void()> opens(ScreenType screen, std::any data) {
    return [screen, data = std::move(data)] { pushScreen(screen, data); };
}

// Only the pointer to the type name is captured, so it must refer to text that outlives the tile.
// The pop-up itself is fetched at each press and reflects what the app holds then.
std::function<void()> opensPopUp(const char* type) {
    return [type] { pushScreen(ScreenType::AdsPopup, AdsPopupData{.popupObj = app().GetPopUpByType(type)}); };
}

// Opens nothing once that milestone has no offer left.
template <class Data>
std::function<void()> opensMilestone(ScreenType screen, int exp, Data data) {
    // The lambda is mutable because it writes the milestone just found into its own copy of the
    // data. Each press overwrites that field, so nothing stale from an earlier press is shown.
    return [=]() mutable {
        if (const auto milestone = app().getMileStoneDef(exp)) {
            data.milestoneObj = *milestone;
            pushScreen(screen, data);
        }
    };
}

void OnBtnAdBreak() {
    pushScreen(ScreenType::AdBreakScreen, AdBreakScreenData{});
    // Each press also moves the stored table day on by one. With nothing stored the default of 1
    // applies, so the first press stores 2.
    prefs().setInt(tableDaysKey, prefs().getInt(tableDaysKey, 1) + 1);
}

void OnBtnGameOver() {
    // The play time is fixed, but the score is parsed from the profile at the press, so the dialog
    // shows the player's present score.
    pushScreen(ScreenType::GameOverScreen,
               GameOverScreenData{.playTime = playSeconds, .score = AbbreviationUtility::parseScore(profile().score)});
}

} // namespace

std::vector<Tool> dialogTools(const BenchMarkers& markers) {
    using enum ScreenType;
    // The block shown and the milestone looked up are separate numbers: this dialog displays
    // exponent 607, while its tile fetches the record for exponent 32.
    const NewMileStoneAchievedScreenData milestone{.newBlockExp = lastFiniteExp};
    const MiniMilestoneScreenData miniMilestone{.blockExp = lastFiniteExp};
    const DoubleUpScreenData doubleUp{.blockExp = doubleUpExp};
    const NewBlockUnlockScreenData newBlock{.eliminatedBlockExp = eliminatedExp, .addedBockExp = addedExp};
    // The two lists run in parallel and must stay equally long. Index 0 offers exponent 1 for
    // nothing, and index 3 offers exponent 12 for 300.
    const BlockSelectionScreenData startBlocks{.blocksExp = {1, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                                               .blocksCost = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900}};
    // The markers are references, so taking the address of one yields the node itself and not a
    // place inside the struct. The struct may be a temporary; the nodes may not.
    const DailyGiftScreenData gift{.coinsText = &markers.coinsText};
    const DiamondsAnimScreenData flyIn{&markers.diamondSource, &markers.diamondDest, &markers.coinsText, flownDiamonds};
    // The accept button has no other effect here than to close the consent screen.
    const GDPRScreenData consent{.acceptBtnCallback = {&markers.coinsText, [] { popScreen(GDPRScreen); }}};
    return {
        {"OnBtnNextGoal", "flag", "Milestone", opensMilestone(NewMileStoneAchievedScreen, milestoneExp, milestone)},
        {"OnBtnMiniMilestone", "star", "Mini milestone",
         opensMilestone(MiniMilestoneScreen, milestoneExp, miniMilestone)},
        {"OnBtnDoubleUpNew", "filter_2", "Double up", opensMilestone(DoubleUpScreen, doubleUpExp, doubleUp)},
        {"OnBtnBlockElimination", "lock_open", "New block", opens(NewBlockUnlockScreen, newBlock)},
        {"OnBtnStarupScreen", "apps", "Start block", opens(BlockSelectionScreen, startBlocks)},
        {"OnBtnGameOver", "block", "Game over", OnBtnGameOver},
        {"OnBtnPowerupDestroyGameOver", "gavel", "No moves, 100",
         opens(PowerUpDestroyDialog, PowerUpDestroyDialogData{.maxExp = 100})},
        {"onBtnGameEndHammer", "gavel", "No moves, 50",
         opens(PowerUpDestroyDialog, PowerUpDestroyDialogData{.maxExp = 50})},
        {"OnBtnAdBreak", "free_breakfast", "Ad break", OnBtnAdBreak},
        {"OnBtnDailyGiftScreen", "card_giftcard", "Daily gift", opens(DailyGiftScreen, gift)},
        {"onBtnDR", "event", "Daily reward", opens(DailyRewardManager, DailyRewardData{})},
        {"OnBtnCardCollectionPopup", "style", "New card",
         opens(CardCollectionCardPopup, CardCollectionCardPopupData{})},
        {"OnBtnRateUs", "thumb_up", "Rate us", opensPopUp(PopUpType::APP_REVIEW)},
        {"OnBtnShareWithFriends", "share", "Share", opensPopUp(PopUpType::SHARE)},
        {"OnBtnFBLogin", "person_add", "Sign in", opensPopUp(PopUpType::FB_LOGIN)},
        {"OnBtnGDPR", "verified_user", "Consent", opens(GDPRScreen, consent)},
        {"OnBtnloader", "hourglass_empty", "Loader", opens(Loader, LoaderData{})},
        {"OnBtnDiamondsAnim", "flare", "Diamonds", opens(DiamondsAnimScreen, flyIn)},
    };
}

} // namespace zentiq
