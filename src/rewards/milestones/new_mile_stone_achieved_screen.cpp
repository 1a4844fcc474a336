/*
 * Celebrates a new highest block and works out how many diamonds it brings. While the bar sweeps,
 * showFactor() keeps the factor on the video button current; pressing that button settles the
 * needle, and a video watched to the end makes the factor count. Claiming, closing and going back
 * all lead to showCoinAnim(), which flies the diamonds to the counter and then calls pop() to
 * report the result and close.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "game_screen/hud/game_ui_manager.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "online/analytics/analytics.h"
#include "platform/parse.h"
#include "rewards/fly_in/diamonds_anim_screen_data.h"
#include "rewards/milestones/block_strip.h"
#include "rewards/milestones/claim_buttons.h"
#include "rewards/milestones/multiplier_bar.h"
#include "rewards/milestones/new_mile_stone_achieved_screen_data.h"
#include "rewards/milestones/reward_amount.h"

#include <utility>

namespace zentiq {
namespace {

constexpr float crownSide = 84;
constexpr float crownRise = 52;

constexpr BlockStrip::Pace pace{.shortTime = frames(5), .slideTime = frames(15)};
constexpr double haloDelay = frames(10);
// The entrance, in seconds from the opening.
constexpr double infoTime = pace.firstArrival() + pace.shortTime;
constexpr double rewardTime = pace.secondArrival() + frames(1);
// Each of these times builds on the one before: the buttons come 15 frames after the reward, the
// next block 10 after that, and the refusal 20 later still. A change to the pace shifts them all.
constexpr double buttonsTime = rewardTime + pace.slideTime;
constexpr double nextBlockTime = buttonsTime + frames(10);
constexpr double thanksTime = nextBlockTime + frames(20);
constexpr double waysOutTime = 2;

/// Lets the player see where the needle stopped.
constexpr double videoDelay = 1;

/// Celebrates a new highest block, and offers to multiply its reward for a video. The opener credits the diamonds.
class NewMileStoneAchievedScreen : public Screen<NewMileStoneAchievedScreenData> {
public:
    NewMileStoneAchievedScreen() {
        // Shared by the dialog's close button and the claim button, so closing the dialog still
        // collects the reward.
        const auto claim = [this] { showCoinAnim(); };
        add(ui::make<Scrim>().as(scrim),
            ui::make<RibbonDialog>(FrameSpec{.onClose = claim, .closeName = "showCoinAnim"})
                .as(dialog)
                .column(Gap::medium)
                .with(ui::label("新块  已解锁!", style::title).as(infoText), ui::make<BlockStrip>().as(strip),
                      ui::make<RewardAmount>().as(diamondPanel).margin({.bottom = Gap::medium}),
                      ui::make<MultiplierBar>([this](int factor) { showFactor(factor); }).as(barPanel),
                      ui::make<ClaimButtons>(claim, [this] { btnVideoClick(); }).as(buttons)));
        strip->add(confettiBurst().as(particles));
    }

    void OnBtnBack() override {
        playClick();
        showCoinAnim();
    }

private:
    void open() override {
        dialog->headline().setText(data.milestoneObj.offerMsg);
        // isDouble is still false here, so this shows the plain reward. The factor from globals on
        // the next line only labels the video button until the sweep begins.
        diamondPanel->show(rewardDiaValue());
        showFactor(globals().rewardMulti);
        const bool hasVideo = ads().isRewardedVideoAvailable();
        buttons->offerVideo(hasVideo);
        // The bar is of use only for a video, so it goes away along with the button when none is
        // available.
        barPanel->setActive(hasVideo);
        buttons->shareButtons->setBlock(data.newBlockExp, "Zentiq");
        showBlocks(data.newBlockExp);

        showAtOnce();
        animStart();
        revealWaysOut();
        sounds().playNewBlockOpenSfx();
    }

    void showBlocks(int exp) {
        strip->show({exp - 1, exp, exp + 1});
        const bool isInfinity = exp >= Constants::infinityExp;
        // It keeps its room, so that the new block stays in the middle.
        strip->block(2).setScale(isInfinity ? 0 : 1);
        if (!isInfinity)
            strip->block(1).add(ui::image(art::crown).size(crownSide).floating(Align::Top).at(0, crownRise));
    }

    void animStart() {
        snapOpen(*dialog);
        popIn(dialog->headline(), pace.shortTime);
        strip->lightUp(haloDelay, pace);
        strip->slideToSecond(pace);
        popIn(*infoText, infoTime);

        // The burst is timed to the second arrival, when the new block has reached its place.
        after(pace.secondArrival(), [this] { particles->play(); });
        popIn(*diamondPanel, rewardTime);
        growIn(*buttons->shareButtons->btnShare, rewardTime, pace.slideTime);
        diamondPanel->diamondsShining->startToShine();

        for (Node* part : std::initializer_list<Node*>{buttons->claimBtn, buttons->videoBtn, barPanel})
            popIn(*part, buttonsTime);
        barPanel->startSweep(buttonsTime);
        growIn(*buttons->shareButtons->btnFBShare, buttonsTime, pace.slideTime);

        popIn(strip->nextText(), nextBlockTime);
        growIn(strip->lockImage(), nextBlockTime, pace.slideTime);
        popIn(*buttons->thanksBtn, thanksTime);
    }

    // Holds back the refusal and the close button for two seconds, until the fade that starts then
    // has ended. The claim button is not held back.
    void revealWaysOut() {
        buttons->shareButtons->slideIn(waysOutTime, 2 * alphaTime);
        buttons->thanksBtn->setInteractable(false);
        dialog->closeButton()->setActive(false);
        fadeIn(*buttons->thanksBtn, waysOutTime).then([this] {
            buttons->thanksBtn->setInteractable(true);
            dialog->closeButton()->setActive(true);
        });
    }

    // Called in every frame of the sweep, so the button's text and the factor that a video would
    // earn stay the same number.
    void showFactor(int factor) {
        rewardMultiRV = factor;
        buttons->videoBtn->setText("Claim  x" + std::to_string(factor));
    }

    int rewardFactor() const { return isDouble ? rewardMultiRV : 1; }
    // A reward of 35 with factor 4 counts as 35 until the video is earned and as 140 from then on.
    // The product is clamped, not left to overflow.
    int rewardDiaValue() const { return platform::multiplyClamped(data.milestoneObj.reward, rewardFactor()); }

    void btnVideoClick() {
        playClick();
        // The video opens a second after the press; further presses in that time are ignored.
        if (pendingVideo.running())
            return;
        // settle() does not report through onFactor, so its result is passed on here. Without this
        // the button could keep the factor of the last sweep frame.
        showFactor(barPanel->settle());
        pendingVideo = after(videoDelay, [this] {
            pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {this, &NewMileStoneAchievedScreen::onVideoPop},
                                                        .adPlacement = AdPlacements::NewBlockOpen});
        });
    }

    // Three outcomes: an earned video raises the shown reward and withdraws the offer; an
    // unfinished one with another video ready leaves the buttons as they are for a new try; with
    // none ready the offer is withdrawn. After a retry the needle still rests on its mark, so the
    // factor does not change.
    void onVideoPop(bool earned) {
        if (earned) {
            isDouble = true;
            // Stored before the callback runs, because AppManager::MileStoneOffered() multiplies
            // the reward by this global.
            globals().rewardMulti = rewardMultiRV;
            // Must be read before the next line empties the callback. The exchange makes sure that
            // the multiplied reward is reported once at most.
            isCredited = static_cast<bool>(data.onMultiplierEarned);
            std::exchange(data.onMultiplierEarned, {})();
            diamondPanel->raiseTo(rewardDiaValue());
        } else if (ads().isRewardedVideoAvailable()) {
            return;
        }
        buttons->offerVideo(false);
        dialog->closeButton()->setActive(true);
    }

    void showCoinAnim() {
        // A claim made during the one-second wait would otherwise have the video open over the
        // flying diamonds.
        pendingVideo.cancel();
        dialog->setInteractive(false);
        particles->setActive(false);
        GameUIManager* hud = GameUIManager::tryInstance();
        // Without a counter to fly to, the animation is skipped and the result is reported at
        // once.
        if (!hud)
            return pop();
        scrim->lift();
        pushScreen(ScreenType::DiamondsAnimScreen,
                   DiamondsAnimScreenData{.source = &diamondPanel->diamondsShining->diamond(),
                                          .destination = hud->coinImage,
                                          .targetText = hud->coinText,
                                          .coinsAdded = rewardDiaValue(),
                                          .onPop = {this, &NewMileStoneAchievedScreen::pop},
                                          .isCredited = isCredited});
    }

    // Reached from the end of the animation or directly when there is no counter. The opener is
    // called before the ad, and a player who has just watched a video is spared another one.
    void pop() {
        attribution().sendEvent("BOR", app()
                                           .createAFEvent()
                                           .set("dis", isDouble ? "multi" : "claim")
                                           .set("val", rewardDiaValue())
                                           .set("val2", rewardFactor()));
        diamondPanel->diamondsShining->stopAnim();
        data.onPop(isDouble);
        if (!isDouble && data.doShowInter)
            ads().showInterstitial(AdPlacements::NewBlockOpen);
        close();
    }

    Scrim* scrim = nullptr;
    RibbonDialog* dialog = nullptr;
    Node* infoText = nullptr;
    BlockStrip* strip = nullptr;
    Particles* particles = nullptr;
    RewardAmount* diamondPanel = nullptr;
    MultiplierBar* barPanel = nullptr;
    ClaimButtons* buttons = nullptr;

    int rewardMultiRV = 1;
    /// The video was watched to its end.
    bool isDouble = false;
    /// The caller has credited the multiplied reward already.
    bool isCredited = false;
    // Kept so that a second press can see that a video is due and a claim can cancel it.
    Task pendingVideo;
};

const bool registered = registerScreen<NewMileStoneAchievedScreen>(
    {.type = ScreenType::NewMileStoneAchievedScreen, .isSmallScreen = true, .animationOff = true, .dimsBehind = false});

} // namespace
} // namespace zentiq
