/*
 * Lets the player open one of three boxes and claim the diamonds in it, directly or after a
 * rewarded video. The amounts are fetched on opening; picking a box fixes `gift`, plays the reveal
 * and brings up one of the two claim buttons. collect() books the gift and, if the caller named a
 * counter, sends the diamonds flying there. Every path out ends in pop(), which runs the caller's
 * callback before closing.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/records/rewards.h"
#include "app/scene_names.h"
#include "app/screens/screen.h"
#include "app/ui/sound_controller.h"
#include "engine/scene/stage.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "rewards/daily_gift/daily_gift_screen_data.h"
#include "rewards/daily_gift/gift_box.h"
#include "rewards/fly_in/diamonds_anim_screen_data.h"
#include "rewards/fly_in/diamonds_colletion_screen_data.h"

namespace zentiq {
namespace {

constexpr float tableHeight = 720;
// The array takes its size from the box art, and giftBtns takes its size from this one, so art,
// places and buttons stay equal in number.
constexpr std::array<Vec2, art::giftBoxes.size()> boxPlaces{{{-225, -170}, {0, 175}, {225, -170}}};
constexpr Vec2 selectedBoxEndPos{0, -150};
constexpr float selectedBoxScale = 1.3f;
constexpr float rewardTextStartY = -190;
constexpr float rewardTextEndY = -20;
constexpr float diamondSide = 150;
constexpr Vec2 counterIconSize{100, 100};
constexpr double pickSeconds = 0.3;
constexpr double vanishSeconds = 0.2;
constexpr double riseSeconds = 0.3;

constexpr TextStyle rewardText = style::hero.sized(124).outlined(0.08f, palette::darkText);
constexpr Emitter twinkles{.sprite = art::sparkle,
                           .count = 16,
                           .spawnSeconds = 1.5f,
                           .area = {760, 660},
                           .life = {0.8f, 1.4f},
                           .speed = {10, 50},
                           .direction = {60, 120},
                           .size = {30, 70},
                           .spin = {-60, 60},
                           .endScale = 0.3f,
                           .additive = true};

/// Three boxes, of which the player opens one.
class DailyGiftScreen : public Screen<DailyGiftScreenData> {
public:
    DailyGiftScreen() {
        add(ui::make<Scrim>().as(scrim),
            ui::make<RibbonDialog>(closable("DAILY GIFT"))
                .as(dialog)
                .column(Gap::medium)
                .with(table(), ui::stack()
                                   .height(Metrics::buttonHeight)
                                   .with(ui::label("Pick a box!", style::title.colored(palette::gold)).as(bottomText),
                                         claimButton(ButtonColor::Green, {})
                                             .as(claimBtn)
                                             .onClick("onBtnClaimClick", [this] { onBtnClaimClick(); }),
                                         claimButton(ButtonColor::Amber, art::video)
                                             .as(btnVideoClaim)
                                             .onClick("onBtnVideoClaimClick", [this] { onBtnVideoClaimClick(); }))));
    }

private:
    static Build<ExButton> claimButton(ButtonColor color, Sprite icon) {
        // Both claim buttons start hidden and share one place in the dialog; offerClaim() shows
        // one of them.
        return ui::button("Claim", color, icon).width(mainButtonWidth).hidden();
    }

    Build<Node> table() {
        auto table = ui::stack().fillWidth().height(tableHeight);
        // The boxes go in before the particles and the reward, which are therefore later children
        // of the table. The index is copied into each handler because the loop variable is gone by
        // the time of a tap.
        for (size_t index = 0; index < giftBtns.size(); ++index)
            table->add(
                ui::make<GiftBox>(art::giftBoxes[index])
                    .as(giftBtns[index])
                    .at(boxPlaces[index].x, boxPlaces[index].y)
                    .onClick(fmt::format("onBtnGift{}Click", index + 1), [this, index] { onGiftSelection(index); }));
        return std::move(table).with(ui::make<Particles>(twinkles).as(particles).color(palette::gold),
                                     confettiBurst().as(confetti),
                                     ui::row(Gap::small)
                                         .as(reward)
                                         .at(0, rewardTextStartY)
                                         .scale(0)
                                         .with(ui::image(art::diamond).as(diamondImage).size(diamondSide),
                                               ui::label("", rewardText).as(coinsRewardText)));
    }

    void open() override {
        // The gifts must be there before a box is tapped, since onGiftSelection() looks its gift
        // up in this list.
        dailyGiftsList = app().getDailyGifts();
        showAtOnce();
        snapOpen(*dialog);
        particles->playLooping();
        for (GiftBox* box : giftBtns)
            box->wobble();
    }

    void onGiftSelection(size_t selectedIndex) {
        playClick();
        // The gift is copied into a member because the claim comes later, from another handler. A
        // box without a gift in the list would make at() throw.
        gift = dailyGiftsList.at(selectedIndex);
        coinsRewardText->setText(std::to_string(gift.itemQty));
        GiftBox* picked = giftBtns[selectedIndex];
        for (GiftBox* box : giftBtns) {
            // All boxes are switched off, the picked one included, so that the choice cannot
            // change during the animation.
            box->setInteractable(false);
            box->standStill();
            if (box != picked)
                box->tween().scale(0, vanishSeconds);
        }
        // The lid opens and the claim button appears only when the picked box has reached its
        // place.
        picked->tween().move(selectedBoxEndPos, pickSeconds).scale(selectedBoxScale, pickSeconds).then([this, picked] {
            startBocOpenAnim(*picked);
            offerClaim();
        });
    }

    void startBocOpenAnim(GiftBox& box) {
        box.openLid();
        confetti->play();
        sounds().playConfettiSfx();
        // The reward grows while it rises from -190 to -20, out of the opened box.
        reward->tween().scale(1, riseSeconds).moveY(rewardTextEndY, riseSeconds);
    }

    void offerClaim() {
        bottomText->setActive(false);
        // Availability is asked again here, so the button follows the present state while the
        // amount stays as it was drawn in open().
        ExButton* offered = ads().isRewardedVideoAvailable() ? btnVideoClaim : claimBtn;
        offered->setActive(true);
        springIn(*offered, 0);
    }

    void beginClaim(const std::string& event) {
        playClick();
        // The whole dialog stops taking input, close button included, so a gift cannot be claimed
        // twice or the screen left halfway through.
        dialog->setInteractive(false);
        app().logAnalyticsEvents(event, true);
        particles->stop();
    }

    void onBtnClaimClick() {
        beginClaim("DG_Availed");
        collect();
    }

    void onBtnVideoClaimClick() {
        beginClaim("DG_Availed_RV");
        // The gift is booked only if the video reports it as earned. Otherwise the screen closes
        // without calling availDailyGift(), and the claim is not recorded from here.
        pushScreen(ScreenType::VideoAd,
                   VideoAdData{.onPop = {this, [this](bool earned) { earned ? collect() : pop(); }},
                               .adPlacement = AdPlacements::Wheel});
    }

    void collect() {
        // Booking comes before any animation, so the diamonds do not depend on the animation
        // reaching its end. The animation screens are told so through isCredited, and show the
        // amount returned here.
        const int landed = app().availDailyGift(gift);
        // Without a target there is nowhere to fly to, and the position is read from this pointer
        // further down.
        if (data.destCoinObject)
            showCoinAnim(landed);
        else
            pop();
    }

    void showCoinAnim(int landed) {
        scrim->lift();
        dialog->tween().alpha(0, alphaTime);
        // Leaving is handed to the animation screen as its callback, so this screen stays open,
        // faded out, until the diamonds have landed.
        const Callback<> onCoinsAnimEnd{this, &DailyGiftScreen::pop};
        // In the game scene the flight starts from the diamond in the box and gets the target node
        // itself. Elsewhere the other screen gets the target's world position and a fixed icon
        // size.
        if (stage().sceneName() == SceneNames::game)
            pushScreen(ScreenType::DiamondsAnimScreen, DiamondsAnimScreenData{.source = diamondImage,
                                                                              .destination = data.destCoinObject,
                                                                              .targetText = data.coinsText,
                                                                              .coinsAdded = landed,
                                                                              .onPop = onCoinsAnimEnd,
                                                                              .isCredited = true});
        else
            pushScreen(ScreenType::DiamondsColletionScreen,
                       DiamondsColletionScreenData{.topBannerCoinPos = data.destCoinObject->worldPosition(),
                                                   .topBannerCoinSize = counterIconSize,
                                                   .coinText = data.coinsText,
                                                   .coinsAdded = landed,
                                                   .onPop = onCoinsAnimEnd,
                                                   .isCredited = true});
    }

    void pop() {
        // The callback belongs to this screen's data, so it runs before close().
        data.onPop();
        close();
    }

    Scrim* scrim = nullptr;
    Dialog* dialog = nullptr;
    // The pointers are null until table() fills them in the constructor.
    std::array<GiftBox*, boxPlaces.size()> giftBtns{};
    Particles* particles = nullptr;
    Particles* confetti = nullptr;
    Node* reward = nullptr;
    Node* diamondImage = nullptr;
    Label* coinsRewardText = nullptr;
    Node* bottomText = nullptr;
    ExButton* claimBtn = nullptr;
    ExButton* btnVideoClaim = nullptr;

    std::vector<DailyGift> dailyGiftsList;
    DailyGift gift;
};

// Opening animation and dimming are turned off because the screen brings its own: open() snaps the
// dialog open, and the scrim lies behind it.
const bool registered = registerScreen<DailyGiftScreen>(
    {.type = ScreenType::DailyGiftScreen, .isSmallScreen = true, .animationOff = true, .dimsBehind = false});

} // namespace
} // namespace zentiq
