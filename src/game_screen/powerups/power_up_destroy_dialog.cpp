/*
 * Offers power-ups when the player has run out of moves and reports the chosen type, or a refusal,
 * through the callback in its data. Opening adds a tile for each offer that is available; a tap on
 * a tile either ends the dialog or, if the balance is too low, leads to the shop. The shop and an
 * earned video reward come back through refresh(), and the dialog stays open for another choice.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "app/ui/help/help_screen_data.h"
#include "app/ui/kit/celebration.h"
#include "app/ui/kit/purse.h"
#include "app/ui/sound_controller.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/powerups/hand_move_controller.h"
#include "game_screen/powerups/power_up_destroy_dialog_data.h"
#include "game_screen/powerups/power_up_looks.h"
#include "game_screen/widgets/power_up_popup_anim.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "rewards/offers.h"
#include "rewards/shop/shop_data.h"

namespace zentiq {
namespace {

struct Offer {
    int type;
    const char* handler;
    PowerUpLook look;
};

// The tiles appear in this order, and the first available one gets the hints.
constexpr std::array offers{
    Offer{PowerUpTypes::HAMMER, "onBtnPowerupDestroy", looks::hammer},
    Offer{PowerUpTypes::SWAP, "onBtnPowerupSwap", looks::swap},
    Offer{PowerUpTypes::BOMB, "onBtnPowerupBomb", looks::bomb},
    Offer{PowerUpTypes::SHUFFLE, "onBtnPowerupShuffle", looks::shuffle},
};

constexpr float tileWidth = 400;
/// With more than one row of tiles, the pictures are smaller.
constexpr int tilesPerRow = 2;
constexpr float largePicture = 230;
constexpr float smallPicture = 150;
constexpr float priceHeight = 104;
// The glow measures 230 * 1.6 = 368 behind a large picture, just under the tile's width of 400,
// and 240 behind a small one.
constexpr float glowInPictures = 1.6f;
constexpr float hintSide = 900;
// tile() pads the bottom by the lip, so the price is centred on the 94 units of face above it and
// not on the full 104.
constexpr PanelStyle priceStyle{.color = palette::green, .radius = Metrics::cardRadius, .sheen = 0.2f, .lip = 10};

constexpr double fadeDelay = 0.06;

/// The out-of-moves offer. It only reports a choice: the power-up is paid for when it has been used.
class PowerUpDestroyDialog : public Screen<PowerUpDestroyDialogData> {
public:
    // Builds the fixed parts. The as() calls fill the node pointers declared at the end of the
    // class, which the other methods use without a check. The grid of tiles stays empty until
    // open().
    PowerUpDestroyDialog() {
        add(ui::dialog(closable("OUT OF MOVES"))
                .as(dialogRect)
                .column(Gap::medium)
                .with(topRow(), ui::paragraph("Use a power-up and keep playing!"),
                      ui::grid(tilesPerRow, Gap::medium).as(tiles),
                      ui::button("FREE", ButtonColor::Amber, art::video)
                          .as(videoBtn)
                          .fillWidth()
                          .with(ui::diamonds(ui::label(videoRewardLabel(), outlinedOn(palette::amber))))
                          .onClick("onBtnVideoAdClick", [this] { onBtnVideoAdClick(); }),
                      ui::textButton("No thanks")
                          .margin({.top = -Gap::small, .bottom = -Gap::medium})
                          .onClick("OnBtnBack", [this] { OnBtnBack(); }),
                      ui::make<HandMoveController>().as(handAnimController).floating(Align::BottomRight)));
    }

    // A refusal goes through pop() as well, so the caller's callback runs for it too.
    void OnBtnBack() override {
        acknowledgePress();
        pop(PowerUpTypes::Non);
    }

private:
    // The outline is a darker shade of the face under the text, so one style serves both the amber
    // button and the green price.
    static TextStyle outlinedOn(Color face) {
        return style::button.outlined(style::button.outline, face.darker(0.52f));
    }

    Build<Node> topRow() {
        return ui::row().fillWidth().with(
            ui::make<Purse>().as(purse).onClick("onBtnShopOpen", [this] { onBtnShopOpen(); }), ui::spacer(),
            ui::iconButton(Sprite::icon("help_outline"), ButtonColor::Blue).onClick("onBtnHelpClick", [this] {
                onBtnHelpClick();
            }));
    }

    Build<Button> tile(const Offer& offer, float pictureSide) {
        // The price is fetched once and captured by the handler, so the number on the tile is the
        // same one that choose() compares with the balance.
        const int cost = app().getPowerUpCost(data.maxExp, offer.type);
        return ui::tappable()
            .width(tileWidth)
            .with(ui::card()
                      .column(Gap::small)
                      .padding({Gap::medium, Gap::medium, Gap::medium, Gap::medium + Gap::tiny})
                      .with(ui::stack().with(ui::glow(pictureSide * glowInPictures, offer.look.accent),
                                             ui::image(offer.look.icon).size(pictureSide)),
                            ui::label(offer.look.title, style::heading),
                            ui::panel(priceStyle)
                                .fillWidth()
                                .height(priceHeight)
                                .padding({.bottom = priceStyle.lip})
                                .with(ui::diamonds(ui::label(std::to_string(cost), outlinedOn(palette::green))))))
            .onClick(offer.handler, [this, type = offer.type, cost] { choose(type, cost); });
    }

    // The tiles go in first, so that the dialog unfolds with its full content. The registration
    // below turns the screen's own animation off; the unfolding and the fade here take its place.
    void open() override {
        sounds().playOMMSfx();
        enablePowerUpButtons();
        showBalance();
        showAtOnce();
        unfold(*dialogRect);
        fadeIn(dialogRect->content(), fadeDelay);
    }

    void enablePowerUpButtons() {
        const auto isOn = [](const Offer& offer) { return app().isPowerupFeatureAvailable(offer.type); };
        const auto count = static_cast<int>(std::ranges::count_if(offers, isOn));
        // One available offer gives one column, two to four give two. The lower bound keeps the
        // column count valid when none is available.
        tiles->editLayout().columns = std::clamp(count, 1, tilesPerRow);
        // Two offers fit in one row and get pictures of 230; three or four need a second row and
        // get 150.
        for (const Offer& offer : offers)
            if (isOn(offer))
                tiles->add(tile(offer, count > tilesPerRow ? smallPicture : largePicture));
        // With no offers the grid has no first child to point at.
        if (count > 0)
            aimHintsAt(*tiles->children().front());
    }

    /// The hand and the pulse stay hidden until they are started.
    void aimHintsAt(Node& tile) {
        handAnimController->targetObject = &tile;
        tile.add(ui::make<PowerUpPopupAnim>(art::glow).named("powerupHint").size(hintSide).floating());
    }

    void showBalance() {
        purse->showBalance();
        // Checked on every refresh, because an ad that was ready at the opening may have been used
        // up since.
        videoBtn->setActive(ads().isRewardedVideoAvailable());
    }

    void refresh() {
        showBalance();
        // There may be no HUD while this dialog is up, so its absence is not an error.
        if (GameUIManager* hud = GameUIManager::tryInstance())
            hud->initUserProgress();
    }

    void choose(int type, int cost) {
        handAnimController->hideHand();
        // A balance equal to the price is enough: 50 stars pass for a price of 50. With 49 the
        // shop opens instead, and the tile has to be tapped again afterwards, because refresh()
        // does not take the choice up.
        if (profile().stars >= cost)
            pop(type);
        else
            onBtnShopOpen();
    }

    void acknowledgePress() {
        playClick();
        handAnimController->hideHand();
    }

    void onBtnHelpClick() {
        acknowledgePress();
        pushScreen(ScreenType::PowerupsHelpScreen, PowerupsHelpScreenData{});
    }

    void onBtnShopOpen() {
        acknowledgePress();
        pushScreen(ScreenType::ShopManager, ShopData{.onPop = {this, &PowerUpDestroyDialog::refresh}});
    }

    void onBtnVideoAdClick() {
        acknowledgePress();
        pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {this, &PowerUpDestroyDialog::onVideoAdPop},
                                                    .adPlacement = AdPlacements::OnGameOverPU});
    }

    void onVideoAdPop(bool earned) {
        if (earned)
            giveVideoReward({this, &PowerUpDestroyDialog::refresh});
    }

    // The one place where this class closes itself. The callback runs first, while the screen that
    // holds it is still open.
    void pop(int type) {
        data.onPop(type);
        close();
    }

    Dialog* dialogRect = nullptr;
    Purse* purse = nullptr;
    Node* tiles = nullptr;
    Node* videoBtn = nullptr;
    HandMoveController* handAnimController = nullptr;
};

// The initialiser does the work: it registers the screen under its type as the program starts, so
// the value itself does not matter.
const bool registered = registerScreen<PowerUpDestroyDialog>(
    {.type = ScreenType::PowerUpDestroyDialog, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
