/*
 * Runs the shop screen: a balance counter, a list of offers and a note that takes the list's place
 * when it is empty. Opening reads the offers; if there are none, a loader goes up and one retry
 * follows, ending in an error dialog if that finds nothing either. A video that becomes ready
 * meanwhile reloads the shop, and the first load that finds rows takes the loader or dialog down.
 * Tapping a video row opens the ad screen, whose result decides the payment before the rows are
 * read again.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/ui/abbreviation.h"
#include "app/ui/kit/celebration.h"
#include "app/ui/list/list_view_manager.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "rewards/offers.h"
#include "rewards/prize_pieces.h"
#include "rewards/shop/shop_data.h"
#include "rewards/shop/shop_rows.h"

namespace zentiq {
namespace {

constexpr float showcaseHeight = 880;
constexpr float chestSide = 600;
constexpr float haloSide = 1150;
constexpr float noteHeight = 250;
/// How long a shop that opened empty waits for a video before it gives up.
constexpr double patienceSeconds = 1;

class ShopManager : public Screen<ShopData> {
public:
    ShopManager() {
        add(ui::page(closable("SHOP"))
                .setUp([this](Page& page) { page.corner().add(ui::make<BalanceCounter>().as(stars)); })
                .with(ui::stack()
                          .height(showcaseHeight)
                          .with(ui::make<Halo>(haloSide, palette::diamond),
                                ui::image(art::diamondChest).as(chest).size(chestSide)),
                      ui::label("Free diamonds", style::amount),
                      ui::paragraph("Watch a short video to top up.").color(palette::softText),
                      ui::stack().fill().with(
                          ui::make<ListViewManager>(buildShopRow).as(listViewShop),
                          ui::well()
                              .as(emptyNote)
                              .height(noteHeight)
                              .anchor(Align::Top)
                              .margin({.top = Gap::medium})
                              .row(Gap::medium)
                              .with(ui::symbol("hourglass_empty").color(palette::gold),
                                    ui::label("No video is ready yet", style::value.colored(palette::softText))))));
    }

    /// For developers: the third call takes the first row off the list.
    void test() {
        log::info("is Loaded: {}", ++testCalls);
        if (testCalls == 3 && !rows.empty())
            rows.erase(rows.begin());
    }

private:
    void open() override {
        app().currentScene(SceneTypes::SHOP);
        ads().hideBanner();
        EventBusManager::subscribe(EvtType::VideoAdLoaded, {this, &ShopManager::onVideoAdLoadedEvent});
        springIn(*chest, alphaTime);
        loadShop();
        // When the first load finds rows, stopWaiting has already returned early, because no wait
        // had begun.
        if (rows.empty())
            waitForRows();
    }

    // Rereads the offers and redraws what depends on them: list, empty note and balance. Opening,
    // the retry, a finished ad and a late ad event all come through here, so each of them can end
    // a wait.
    void loadShop() {
        globals().blockInterstitialAds = true;
        rows = readShopRows();
        populateLVShop();
        updateStars();
        if (!rows.empty())
            stopWaiting();
    }

    void updateStars() { stars->label().setText(AbbreviationUtility::groupDigits(profile().stars)); }

    void populateLVShop() {
        // Rows with equal order keep the sequence readShopRows gave them: orders 1, 0, 0 are shown
        // as second, third, first.
        std::ranges::stable_sort(rows, {}, &ShopRow::order);
        listViewShop->initListviewManager(rows.size(), false);
        listViewShop->OnRightBtnClick.connect({this, &ShopManager::lvShopBtnClickHandler});
        for (const ShopRow& row : rows)
            listViewShop->addItem(describeShopRow(row));
        listViewShop->itemsCompleted();
        emptyNote->setActive(rows.empty());
    }

    void waitForRows() {
        // Set before the loader goes up, as stopWaiting does nothing unless this flag says there
        // is a wait to end.
        waitingForResponse = true;
        pushScreen(ScreenType::Loader, LoaderData{.onPop = {this, &ShopManager::giveUp}});
        // The task is kept so that stopWaiting can cancel the retry when an ad event fills the
        // shop first.
        request = after(patienceSeconds, [this] { getInAppProductListCallBack(); });
    }

    // The single retry. If it finds rows, loadShop has already ended the wait, so only the empty
    // case is left to handle.
    void getInAppProductListCallBack() {
        loadShop();
        if (rows.empty())
            showError();
    }

    // Swaps the loader for the dialog but leaves waitingForResponse true, so a video that loads
    // later can still take the dialog down.
    void showError() {
        popScreen(ScreenType::Loader);
        pushScreen(ScreenType::InfoDialog, InfoData{.title = "SHOP",
                                                    .infoText = "Currently, No Items are available for sale.",
                                                    .showOppsImage = true,
                                                    .textAlignment = Align::Bottom,
                                                    .onPop = {this, &ShopManager::giveUp}});
    }

    /// Takes down whichever of the loader and the error dialog stands for the missing rows.
    void stopWaiting() {
        // Reads and clears the flag in one step, so the screens are popped once for each wait and
        // an ordinary reload pops nothing.
        if (!std::exchange(waitingForResponse, false))
            return;
        request.cancel();
        popScreen(ScreenType::Loader);
        popScreen(ScreenType::InfoDialog);
    }

    void giveUp() {
        data.onPop();
        close();
    }

    void lvShopBtnClickHandler(const std::string& /*buttonText*/, const std::string& id) {
        playClick();
        globals().blockInterstitialAds = true;
        // The row is looked up by product id at the time of the click. An id that is no longer in
        // rows matches nothing, and no ad opens.
        const auto row = std::ranges::find(rows, id, &ShopRow::productId);
        if (row != rows.end() && row->isVideoReward())
            pushScreen(ScreenType::VideoAd,
                       VideoAdData{.onPop = {this, &ShopManager::onVideoAdPop}, .adPlacement = AdPlacements::Shop});
    }

    void onVideoAdPop(bool earned) {
        if (earned)
            giveVideoReward({});
        // Runs after the payment so that the counter shows the new balance, and also after an
        // unearned video, because the offer depends on whether another ad is available.
        loadShop();
    }

    void onVideoAdLoadedEvent() {
        // A shop that already shows a video row is left alone. With no rows at all none_of is
        // true, so an empty shop reloads.
        if (std::ranges::none_of(rows, &ShopRow::isVideoReward))
            loadShop();
    }

    Counter* stars = nullptr;
    Node* chest = nullptr;
    ListViewManager* listViewShop = nullptr;
    Node* emptyNote = nullptr;

    std::vector<ShopRow> rows;
    // True from waitForRows until stopWaiting, including the time the error dialog is up.
    bool waitingForResponse = false;
    Task request;
    int testCalls = 0;
};

const bool registered = registerScreen<ShopManager>({.type = ScreenType::ShopManager, .isBannerAdOff = true});

} // namespace
} // namespace zentiq
