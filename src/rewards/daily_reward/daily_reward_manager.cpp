/*
 * Builds the daily reward dialog and takes a claim from the tap to the payout. loadDailyReward is
 * the hub: it redraws the counter and the tiles, then offers either the claim buttons or a
 * countdown, and it runs again after a claim, after a video and at midnight. unlockReward holds
 * the rung on offer; payOut pays for that rung and supplies the step that moves it on. The video
 * button multiplies the rung by rewardMultiRV, which starts at 2 and follows the bar once that is
 * shown.
 */
#include "rewards/daily_reward/daily_reward_manager.h"

#include "app/app_manager.h"
#include "app/codes.h"
#include "app/event_bus.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/ui/kit/celebration.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "online/analytics/analytics.h"
#include "rewards/daily_reward/day_tile.h"
#include "rewards/milestones/multiplier_bar.h"
#include "rewards/prize_pieces.h"

namespace zentiq {
namespace {

constexpr size_t daysInFirstRow = 3;
constexpr float buttonWidth = 400;
constexpr float footHeight = 160;
constexpr double firstTileDelay = 0.15;
constexpr double tileGapSeconds = 0.06;
constexpr double countdownStep = 0.2;
constexpr double videoDelay = 0.2;

void report(const char* how, int amount, int day) {
    attribution().sendEvent("DR", app().createAFEvent().set("dis", how).set("val1", amount).set("val2", day));
}

const bool registered =
    registerScreen<DailyRewardManager>({.type = ScreenType::DailyRewardManager, .isSmallScreen = true});

} // namespace

DailyRewardManager::DailyRewardManager() {
    // Keeps the stored factor and the button's text in step while the bar sweeps.
    const auto onFactor = [this](int factor) {
        rewardMultiRV = factor;
        btnClaim2x->setText(fmt::format("Claim  x{}", factor));
    };
    add(ui::make<RibbonDialog>(closable("DAILY REWARD"))
            .column(Gap::medium)
            .with(ui::make<BalanceCounter>().as(totalDiamonds),
                  ui::label("Come back every day for more!", style::body.colored(palette::softText)).fillWidth(),
                  ui::column(Gap::small)
                      .fillWidth()
                      .with(dayRow(0, daysInFirstRow), dayRow(daysInFirstRow, tiles.size())),
                  ui::make<MultiplierBar>(onFactor).as(movingBar).hidden(),
                  ui::row(Gap::medium)
                      .height(footHeight)
                      .with(ui::button("Claim", ButtonColor::Green)
                                .as(btnClaim)
                                .width(buttonWidth)
                                .onClick("onBtnClaimClick", [this] { onBtnClaimClick(); }),
                            ui::button("", ButtonColor::Amber, art::video)
                                .as(btnClaim2x)
                                .width(buttonWidth)
                                .onClick("onBtnClaim2xClick", [this] { onBtnClaim2xClick(); }),
                            ui::make<ComeBackTimer>("Next reward in").as(timer))));
}

Build<Node> DailyRewardManager::dayRow(size_t first, size_t end) {
    auto row = ui::row(Gap::small).fillWidth();
    // The end is exclusive: the first row takes indexes 0 to 2 and the second 3 and 4. Together
    // they must fill each slot of tiles, because open and loadDailyReward use the pointers
    // unchecked.
    for (size_t index = first; index < end; ++index)
        row->add(ui::make<DayTile>(dailyStreak::dailyRewardList[index]).as(tiles[index]));
    return row;
}

void DailyRewardManager::open() {
    unlockReward = dailyStreak::nextReward();
    loadDailyReward();
    // The exchange passes on the old delay and stores the next, so the tiles spring in after 0.15,
    // 0.21, 0.27, 0.33 and 0.39 seconds.
    for (double delay = firstTileDelay; DayTile * tile : tiles)
        springIn(*tile, std::exchange(delay, delay + tileGapSeconds));
}

void DailyRewardManager::OnBtnBack() {
    report("close", 0, 0);
    Screen::OnBtnBack();
}

void DailyRewardManager::initMovingBar() {
    movingBar->setActive(true);
    movingBar->startSweep(0);
}

void DailyRewardManager::loadDailyReward() {
    totalDiamonds->showBalance();
    for (DayTile* tile : tiles)
        tile->showAgainst(unlockReward);

    // Passing false asks about the claim alone, so the popup's limits do not count and no popup
    // time is written.
    const bool isClaimable = app().isNewDailyRewardAvailable(false);
    btnClaim->setActive(isClaimable);
    btnClaim->setInteractable(isClaimable);
    timer->setActive(!isClaimable);
    if (isClaimable) {
        set2xClaimBtn();
        // lockClaims ends this subscription, and the reload after a video that earned nothing
        // starts it again.
        EventBusManager::subscribe(EvtType::VideoAdLoaded, {this, &DailyRewardManager::onVideoAdloaded});
    } else {
        btnClaim2x->setActive(false);
        runCountdown(now().date());
    }
}

void DailyRewardManager::set2xClaimBtn() {
    const bool hasVideo = ads().isRewardedVideoAvailable();
    btnClaim2x->setActive(hasVideo);
    btnClaim2x->setInteractable(hasVideo);
    btnClaim2x->setText(hasVideo ? fmt::format("x{}", rewardMultiRV) : "Loading...");
}

void DailyRewardManager::onVideoAdloaded() {
    // A button that already works is left alone, so a late ad does not overwrite the factor it
    // shows.
    if (!btnClaim2x->interactable())
        set2xClaimBtn();
}

void DailyRewardManager::runCountdown(DateTime startDate) {
    // startDate is handed on unchanged from tick to tick, so the first tick after midnight sees a
    // later date, reloads the dialog and ends this chain. Until then the timer shows the rest of
    // the day: at 21:30 it reads two and a half hours.
    if (now().date() > startDate)
        return loadDailyReward();
    timer->show(TimeSpan::fromDays(1) - now().timeOfDay());
    after(countdownStep, [this, startDate] { runCountdown(startDate); });
}

void DailyRewardManager::lockClaims() {
    // Runs before any payment or video, so that a second tap cannot start another claim.
    // loadDailyReward unlocks the buttons if the day is still open.
    EventBusManager::unSubscribe(EvtType::VideoAdLoaded, this);
    btnClaim->setInteractable(false);
    btnClaim2x->setInteractable(false);
}

void DailyRewardManager::onBtnClaimClick() {
    playClick();
    lockClaims();
    payOut("claim", unlockReward.itemQty);
    loadDailyReward();
}

void DailyRewardManager::onBtnClaim2xClick() {
    playClick();
    lockClaims();
    // The bar decides only when initMovingBar has shown it; otherwise the stored factor stands.
    if (movingBar->active())
        rewardMultiRV = movingBar->settle();
    btnClaim2x->setText(fmt::format("x{}", rewardMultiRV));
    after(videoDelay, [this] {
        pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {this, &DailyRewardManager::onVideoAdPop},
                                                    .adPlacement = AdPlacements::DailyReward});
    });
}

void DailyRewardManager::onVideoAdPop(bool earned) {
    // A video that was not earned pays nothing and leaves the day unclaimed, so the reload offers
    // it again. An earned one on day 3 with factor 2 pays 100 * 2 = 200.
    if (earned) {
        const int amount = unlockReward.itemQty * rewardMultiRV;
        payOut("multi", amount);
        log::info("DailyRewards: added Diamonds for video: {}", amount);
    }
    loadDailyReward();
}

void DailyRewardManager::payOut(const char* how, int amount) {
    // Reported first, while unlockReward is still the claimed day; takeTheDay replaces it with the
    // next rung.
    report(how, amount, unlockReward.itemOrder);
    const auto takeTheDay = [this] { unlockReward = dailyStreak::setNextRewardDT(unlockReward); };
    // The message names what landed rather than what was asked for, and stays away when that is
    // nothing.
    if (const int landed = app().giveCurrency(amount, takeTheDay); landed > 0)
        pushScreen(ScreenType::InfoDialog,
                   InfoData{.title = "每日奖励",
                            .infoText = fmt::format("祝贺!\n+         {}钻石奖励！    ", landed),
                            .textAlignment = Align::Bottom,
                            .isReward = true});
}

} // namespace zentiq
