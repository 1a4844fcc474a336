/*
 * Lets the player pick the block a game starts with: the first one is free and the others are
 * priced in diamonds. open() turns the exponents and prices in the screen's data into a scrolling
 * row of slots, and a tap moves the selection from one slot to another. The play button then
 * either opens the shop or charges the price, hands the chosen exponent to data.onPop and closes
 * the dialog. The shop and the video ad both report back through refresh(), which redraws the
 * purse, the HUD and the video button.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/kit/purse.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/blocks/block_dummy.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/start_block/block_selection_screen_data.h"
#include "game_screen/widgets/free_noti_animation.h"
#include "online/ads/video_ad_data.h"
#include "rewards/offers.h"
#include "rewards/shop/shop_data.h"

namespace zentiq {
namespace {

constexpr float slotWidth = 192;
constexpr float blockSide = 146;
constexpr float rowHeight = 360;
/// The row reaches nearly to the dialog's edges, so that four slots fit without scrolling.
constexpr float rowOverhang = 24;
// Four slots take 4 * 192 = 768 units, or 868 with both short ends. A fifth slot switches to the
// long ends, 5 * 192 + 2 * 150 = 1260, so that the outer blocks have more room to scroll towards
// the middle.
constexpr size_t shortRowSlots = 4;
constexpr float shortRowEnds = 50;
constexpr float longRowEnds = 150;
constexpr float playHeight = 164;

constexpr float scaleUp = 1.15f;
constexpr double growSeconds = 0.4;
constexpr double secondsPerTurn = 8;
constexpr double firstRingDelay = 0.5;

class BlockSelectionScreen : public Screen<BlockSelectionScreenData> {
public:
    BlockSelectionScreen() {
        add(ui::dialog(closable("HEAD START"))
                .column(Gap::medium)
                .with(purseRow(), ui::stack().with(ui::glow(420, palette::violet), ui::image(art::rocket).size(230)),
                      ui::paragraph("Pick the block to start with"),
                      ui::well()
                          .padding(0)
                          .height(rowHeight)
                          .margin(Insets::xy(-rowOverhang, 0))
                          .with(ui::make<ScrollView>(ScrollView::Direction::Horizontal).as(row).fill()),
                      ui::button(Texts::ButtonsTexts::play, ButtonColor::Green)
                          .as(btnPlay)
                          .fillWidth()
                          .height(playHeight)
                          .margin({.top = Gap::small})
                          .onClick("onBtnPlay", [this] { onBtnPlay(); })));
        // An ad can load or expire while the dialog is open, so the button has to be reconsidered
        // on both events and not just in open().
        for (const EvtType change : {EvtType::VideoAdLoaded, EvtType::VideoAdExpired})
            EventBusManager::subscribe(change, {this, &BlockSelectionScreen::updateVideoButton});
    }

    // Going back counts as taking the first block, whichever slot is selected: its exponent still
    // reaches onPop, and nothing is charged.
    void OnBtnBack() override {
        playClick();
        pop(0);
    }

private:
    // The parts of one slot that change with the selection. slot() fills the pointers in while it
    // builds the nodes.
    struct Slot {
        Node* ring = nullptr;
        Node* block = nullptr;
        Node* outline = nullptr;
    };

    Build<Node> purseRow() {
        auto video = ui::button(videoRewardLabel(), ButtonColor::Amber, art::video).height(Metrics::touchTarget);
        video->content().add(ui::image(art::diamond).size(56));
        video->add(ui::make<FreeNotiAnimation>().as(videoAdsBtnNoti));
        return ui::row()
            .fillWidth()
            .margin({.top = Gap::small})
            .with(ui::make<Purse>().as(purse).onClick("onShopClick",
                                                      [this] {
                                                          playClick();
                                                          openShop();
                                                      }),
                  ui::spacer(),
                  std::move(video).as(videoAdBtn).onClick("onBtnVideoAdClick", [this] { onBtnVideoAdClick(); }));
    }

    Build<Button> slot(size_t index) {
        // The nodes are bound to this element of slots, so the vector must already have its final
        // size when a slot is built.
        Slot& parts = slots[index];
        // at() makes a price list shorter than the exponent list fail here, so the unchecked reads
        // of blocksCost elsewhere stay in range.
        const int cost = data.blocksCost.at(index);
        auto price = ui::label(std::to_string(cost), style::value.sized(40));
        return ui::tappable()
            .width(slotWidth)
            .fillHeight()
            .column(Gap::large)
            .padding({.top = Gap::large})
            .with(ui::stack().size(blockSide).with(
                      ui::rays(310).as(parts.ring).hidden(),
                      ui::stack()
                          .as(parts.block)
                          .with(ui::panel({.color = palette::gold, .radius = 38})
                                    .as(parts.outline)
                                    .size(blockSide + 14)
                                    .floating(),
                                ui::make<BlockDummy>(data.blocksExp[index]).size(blockSide))),
                  ui::diamonds(std::move(price)))
            .onClick("onBlockClick", [this, index] { onBlockClick(index); });
    }

    void open() override {
        // Sized once, before the loop: slot() indexes into the vector and binds pointers to its
        // elements, which a later growth would move.
        slots.resize(data.blocksExp.size());
        log::info("blocks.Count: {}", slots.size());
        row->content().editLayout().padding = Insets::xy(slots.size() > shortRowSlots ? longRowEnds : shortRowEnds, 0);
        for (size_t index = 0; index < slots.size(); ++index) {
            row->content().add(slot(index));
            spin(*slots[index].ring, secondsPerTurn);
        }
        // The free block is selected from the start, so the screen needs at least one exponent;
        // slots.at(0) throws on an empty list.
        startSelectedBlockAnim(0);
        // The selection has just switched this ring on at once. For the opening it is made
        // transparent and fades in instead, from 0.5 s to 0.9 s. Rings chosen later appear without
        // a fade.
        slots.front().ring->setAlpha(0);
        slots.front().ring->tween().delay(firstRingDelay).alpha(1, growSeconds);
        purse->showBalance();
        updateVideoButton();
    }

    void onBlockClick(size_t index) {
        playClick();
        startSelectedBlockAnim(index);
        row->centreOn(*slots[index].block, growSeconds);
    }

    // Puts every slot back to its resting look before it grows the chosen one, so it needs no
    // memory of the previous selection. Cancelling the tweens first matters when taps come
    // quickly: a block still growing would otherwise go on after its scale was reset.
    void startSelectedBlockAnim(size_t index) {
        selectedIndex = index;
        const Slot& selected = slots.at(index);
        for (const Slot& each : slots) {
            each.ring->setActive(&each == &selected);
            each.outline->setActive(&each == &selected);
            each.block->cancelTweens();
            each.block->setScale(1);
        }
        // outBack overshoots the target a little and then settles on 1.15.
        selected.block->tween().scale(scaleUp, growSeconds).ease(ease::outBack);

        // Being free depends on the position in the row and not on the listed price. onBtnPlay
        // follows the same rule, so the label and the charge agree.
        const bool isFree = index == 0;
        btnPlay->setIcon(isFree ? Sprite::icon("play_arrow") : art::diamond);
        btnPlay->setText(isFree ? Texts::ButtonsTexts::play : fmt::format("Play for {}", data.blocksCost[index]));
    }

    void onBtnPlay() {
        playClick();
        // With prices 0, 10 and 20 and the last slot selected, the price is 20: a balance of 15
        // opens the shop, while exactly 20 is enough. The dialog stays open under the shop and
        // keeps its selection.
        const int price = selectedIndex > 0 ? data.blocksCost[selectedIndex] : 0;
        if (profile().stars < price)
            return openShop();
        // The price and the board dealt around the block it bought are stored together.
        app().tryStore([&] {
            // The free block skips the charge but takes the same path through tryStore to pop().
            if (price > 0)
                app().StartUpPowerUpUsed(price, data.blocksExp[selectedIndex]);
            pop(selectedIndex);
        });
    }

    // An index past the end reports nothing but still closes the dialog. The callback runs before
    // close(), while the screen's data is still needed.
    void pop(size_t index) {
        if (index < slots.size())
            data.onPop(data.blocksExp[index]);
        close();
    }

    void openShop() { pushScreen(ScreenType::ShopManager, ShopData{.onPop = refresh()}); }

    void onBtnVideoAdClick() {
        playClick();
        pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {this, &BlockSelectionScreen::onVideoAdPop},
                                                    .adPlacement = AdPlacements::BlockSelection});
    }

    // An ad that earned no reward changes nothing. Otherwise the redraw is handed on as a callback
    // to giveVideoReward.
    void onVideoAdPop(bool giveReward) {
        if (giveReward)
            giveVideoReward(refresh());
    }

    Callback<> refresh() { return {this, &BlockSelectionScreen::updateScreenUi}; }

    void updateScreenUi() {
        purse->showBalance();
        // The dialog can be open without a HUD, so its absence is no error.
        if (GameUIManager* hud = GameUIManager::tryInstance())
            hud->initUserProgress();
        updateVideoButton();
    }

    // The badge sits inside the button, and its check decides whether the whole button is shown.
    void updateVideoButton() { videoAdBtn->setActive(videoAdsBtnNoti->checkVideoAdAndShowFree()); }

    Purse* purse = nullptr;
    Node* videoAdBtn = nullptr;
    FreeNotiAnimation* videoAdsBtnNoti = nullptr;
    ScrollView* row = nullptr;
    ExButton* btnPlay = nullptr;
    std::vector<Slot> slots;
    // Indexes slots, blocksExp and blocksCost alike.
    size_t selectedIndex = 0;
};

// The constant exists for its initialiser, which registers the screen at program start. The class
// is local to this file, so it is reached through its ScreenType.
const bool registered =
    registerScreen<BlockSelectionScreen>({.type = ScreenType::BlockSelectionScreen, .isSmallScreen = true});

} // namespace
} // namespace zentiq
