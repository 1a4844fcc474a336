/*
 * Asks whether to double the block, showing it beside its successor, and reports the answer
 * through data.onPop. open() fills the widgets that the constructor built. Both ways of accepting
 * first take down the offer on the board; the diamond route then answers at once, while the video
 * route passes pop() to the ad screen and waits for its result. Going back answers false.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "app/ui/kit/celebration.h"
#include "game_screen/blocks/block_dummy.h"
#include "game_screen/double_up_offer/block_double_up_controller.h"
#include "game_screen/double_up_offer/block_double_up_sreen_data.h"
#include "online/ads/video_ad_data.h"
#include "rewards/shop/shop_data.h"

namespace zentiq {
namespace {

constexpr float stageHeight = 420;
constexpr float currentSide = 200;
constexpr float nextSide = 290;
constexpr float haloSide = 540;
constexpr float arrowWidth = 120;

// Does nothing when no controller exists, so the dialog doesn't depend on a live board.
void endOfferOnBoard() {
    if (auto* offer = BlockDoubleUpController::tryInstance())
        offer->hideDoubleUpOffer();
}

/// Doubles the block under the on-board offer, for diamonds or for a video.
class BlockDoubleUpSreen : public Screen<BlockDoubleUpSreenData> {
public:
    BlockDoubleUpSreen() {
        add(ui::make<RibbonDialog>(closable("DOUBLE UP!"))
                .with(ui::row(Gap::medium)
                          .height(stageHeight)
                          .with(ui::make<BlockDummy>().as(currentBlock).size(currentSide),
                                ui::image(celebrationArt::arrow).width(arrowWidth),
                                ui::stack().with(ui::make<Halo>(haloSide).as(halo),
                                                 ui::make<BlockDummy>().as(nextBlock).size(nextSide))),
                      ui::row(Gap::medium)
                          .fillWidth()
                          .with(ui::button("", ButtonColor::Green, art::diamond)
                                    .as(coinsButton)
                                    .fillWidth()
                                    .onClick("onBtnCurrencyUseClick", [this] { onBtnCurrencyUseClick(); }),
                                ui::button("FREE", ButtonColor::Amber, art::video)
                                    .fillWidth()
                                    .onClick("onBtnVideoAdClick", [this] { onBtnVideoAdClick(); }))));
    }

    void OnBtnBack() override {
        playClick();
        pop(false);
    }

private:
    void open() override {
        currentBlock->Set(data.currentBlockExp);
        // Capped, so a block already at infinityExp shows the same value on both sides.
        nextBlock->Set(std::min(data.currentBlockExp + 1, Constants::infinityExp));
        coinsButton->setText(std::to_string(data.doubleUpCost));
        halo->shine();
    }

    void onBtnCurrencyUseClick() {
        playClick();
        // Checked before the board's offer ends: with 40 stars and a cost of 50 the shop opens,
        // nothing is charged, and both the offer and this dialog stay as they are.
        if (profile().stars < data.doubleUpCost)
            return pushScreen(ScreenType::ShopManager, ShopData{});
        endOfferOnBoard();
        // The price and the doubled block are stored together.
        app().tryStore([&] {
            app().currencyUsed(data.doubleUpCost);
            app().logAnalyticsEvents("DU_Offers_Dia", true);
            pop(true);
        });
    }

    void onBtnVideoAdClick() {
        playClick();
        endOfferOnBoard();
        // The dialog isn't closed here, as its pop() is still needed when the ad screen calls
        // back.
        pushScreen(ScreenType::VideoAd,
                   VideoAdData{.onPop = {this, &BlockDoubleUpSreen::pop}, .adPlacement = AdPlacements::BlockDoubleUp});
    }

    // Answers before closing, because the callback is a member of this screen's data.
    void pop(bool isDouble) {
        data.onPop(isDouble);
        close();
    }

    BlockDummy* currentBlock = nullptr;
    BlockDummy* nextBlock = nullptr;
    Halo* halo = nullptr;
    ExButton* coinsButton = nullptr;
};

const bool registered =
    registerScreen<BlockDoubleUpSreen>({.type = ScreenType::BlockDoubleUpSreen, .isSmallScreen = true});

} // namespace
} // namespace zentiq
