/*
 * Offers to double a block for diamonds, and next to that a video that pays diamonds. open fills
 * in the balance, price and video state before it starts the entrance. Buying and declining both
 * end in pop, which reports the choice, tells the opener and closes. The shop and the video reward
 * come back through onScreenPop instead, which refreshes the balance and leaves the dialog open.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "app/ui/kit/indicators.h"
#include "app/ui/sound_controller.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "online/analytics/analytics.h"
#include "rewards/milestones/diamond_offer.h"
#include "rewards/milestones/double_up_screen_data.h"
#include "rewards/milestones/double_up_showcase.h"
#include "rewards/offers.h"

namespace zentiq {
namespace {

constexpr float loaderDotSide = 28;

constexpr double textsDelay = 0.12;
constexpr double videoDelay = 0.6;
constexpr double videoFadeSeconds = 0.5;
// The ways out of the dialog appear last, well after the offer and the video.
constexpr double waysOutDelay = 1.4;

/// Offers to double a block for diamonds. The opener charges for it.
class DoubleUpScreen : public Screen<DoubleUpScreenData> {
public:
    DoubleUpScreen() {
        add(ui::make<RibbonDialog>(closable("DOUBLE UP!"))
                .as(dialog)
                .column(Gap::medium)
                .with(ui::counter(art::diamond).as(userCoins), ui::make<DoubleUpShowcase>().as(showcase),
                      ui::label("Double this block?", style::heading).as(question).margin({.bottom = Gap::small}),
                      DiamondOffer::doubleButton(costText).as(btnDouble).onClick("onBtnDouble",
                                                                                 [this] { onBtnDouble(); }),
                      videoButton(),
                      ui::textButton("No thanks")
                          .as(thanksBtn)
                          .margin({.top = -Gap::small, .bottom = -Gap::medium})
                          .onClick("OnBtnBack", [this] { OnBtnBack(); })));
    }

    // The close action and "No thanks" share this path, which counts as declining.
    void OnBtnBack() override {
        playClick();
        pop(false);
    }

private:
    Build<ExButton> videoButton() {
        auto button = ui::button("Free", ButtonColor::Amber, art::video).as(btnVideo).width(mainButtonWidth);
        // The button carries both a loader and a reward amount; updateVideoBtnStatus decides
        // whether the loader shows.
        button->content().add(
            ui::make<DotsLoaderController>(loaderDotSide).as(videoLoader),
            ui::diamonds(ui::label("", style::button).as(videoAdRewardText)).margin({.left = Gap::small}));
        return std::move(button).onClick("onBtnVideoAdClick", [this] { onBtnVideoAdClick(); });
    }

    void open() override {
        showBalance();
        costText->setText(std::to_string(requiredCoins()));
        // Sets the state as it is now, since the event subscribed to below reports later loads.
        updateVideoBtnStatus();
        videoAdRewardText->setText(videoRewardLabel());
        EventBusManager::subscribe(EvtType::VideoAdLoaded, {this, &DoubleUpScreen::updateVideoBtnStatus});
        sounds().playNewBlockAddedSfx();
        showAtOnce();
        animStart();
    }

    void animStart() {
        using Entrance = DoubleUpShowcase::Entrance;
        unfold(*dialog);
        // Only the highest block wears the crown, so only its offer gets the entrance that ends in one.
        showcase->present(data.blockExp, data.isMaxDU ? Entrance::Flip : Entrance::Plain);
        for (Node* part : std::initializer_list<Node*>{&dialog->headline(), userCoins, question, btnDouble})
            fadeIn(*part, textsDelay);
        fadeIn(*btnVideo, videoDelay, videoFadeSeconds);

        fadeIn(*dialog->closeButton(), waysOutDelay);
        // Without this, the button would react to taps while it is still fading in. It becomes
        // usable when the fade is done.
        thanksBtn->setInteractable(false);
        fadeIn(*thanksBtn, waysOutDelay).then([this] { thanksBtn->setInteractable(true); });
    }

    // The highest block costs the full price and others half: 300 or 150. Integer division drops
    // the remainder, so 151 halves to 75. The label, the balance check and the report all take the
    // price from here.
    int requiredCoins() const { return data.milestoneObj.duCost / (data.isMaxDU ? 1 : 2); }

    void showBalance() { userCoins->label().setText(std::to_string(profile().stars)); }

    // Runs on opening and again when a video has loaded. Without a video the button is muted,
    // stops reacting and shows the loader in place of its label.
    void updateVideoBtnStatus() {
        const bool available = ads().isRewardedVideoAvailable();
        btnVideo->setInteractable(available);
        btnVideo->setButtonColor(available ? ButtonColor::Amber : ButtonColor::Muted);
        btnVideo->label().setActive(available);
        if (available)
            videoLoader->hideLoader();
        else
            videoLoader->showLoader();
    }

    void onBtnDouble() {
        // With too few diamonds the shop opens and this dialog stays. When the shop closes the
        // balance is refreshed, but the player has to press the button again to buy.
        if (DiamondOffer::affordOrOpenShop(requiredCoins(), {this, &DoubleUpScreen::onScreenPop}))
            pop(true);
    }

    void onBtnVideoAdClick() {
        playClick();
        pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {this, &DoubleUpScreen::onVideoAdPop},
                                                    .adPlacement = AdPlacements::OnGameOverPU});
    }

    void onVideoAdPop(bool earned) {
        // A video that wasn't earned changes nothing, and the offer stays open either way.
        if (earned)
            giveVideoReward({this, &DoubleUpScreen::onScreenPop});
    }

    void onScreenPop() {
        // The dialog and the game behind it show separate counters, so both are updated.
        showBalance();
        DiamondOffer::refreshGameCounter();
    }

    void pop(bool isDouble) {
        // An interstitial is requested when the player declines, not after a purchase.
        if (!isDouble)
            ads().showInterstitial(AdPlacements::BlockDoubleUp);
        // The price is reported for a refusal as well; "dis" tells the two apart.
        attribution().sendEvent(
            "DU", app().createAFEvent().set("dis", isDouble ? "multi" : "close").set("val", requiredCoins()));
        app().logAnalyticsEvents(data.isMaxDU ? "Du_Max" : "Du_Prv", true);
        // The opener hears the choice before the dialog closes. It receives true once the balance
        // was found sufficient, with no diamonds deducted here.
        data.onPop(isDouble);
        close();
    }

    RibbonDialog* dialog = nullptr;
    Counter* userCoins = nullptr;
    DoubleUpShowcase* showcase = nullptr;
    Node* question = nullptr;
    Node* btnDouble = nullptr;
    Label* costText = nullptr;
    ExButton* btnVideo = nullptr;
    DotsLoaderController* videoLoader = nullptr;
    Label* videoAdRewardText = nullptr;
    Button* thanksBtn = nullptr;
};

const bool registered =
    registerScreen<DoubleUpScreen>({.type = ScreenType::DoubleUpScreen, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
