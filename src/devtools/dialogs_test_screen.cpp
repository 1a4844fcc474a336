/*
 * Lets a developer open the game's dialogs and flip a few global switches from one page. The
 * constructor first builds the page, the diamond counter and the spot that flown diamonds start
 * from, since the dialog tiles need references to them. Opening the screen then fills in the star
 * count and the name of the current merge text animation. The switches act directly on
 * preferences, global flags and the banner, and some of them load the game scene afterwards.
 */
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/screens/screen.h"
#include "devtools/developer_screens_data.h"
#include "devtools/dialog_bench.h"
#include "engine/scene/stage.h"
#include "online/ads/ad_break_screen_data.h"
#include "online/ads/ads_manager.h"
#include "online/ads/applovin_manager.h"

namespace zentiq {
namespace {

constexpr std::array animText{"Green", "Yellow", "light Blue"};
constexpr int columns = 3;
constexpr float tileHeight = 140;
constexpr float flownDiamondSide = 140;

void OnBtnAdaptiveBannerChange() {
    globals().isAdaptivebanner = !globals().isAdaptivebanner;
    ApplovinManager::instance().reInitBannerAd();
}

void OnBtnBannerPosChange() {
    // The flag has to change before the banner is set up again, and the old banner is hidden
    // before that. Loading the game scene comes last and leaves this screen.
    globals().isTopBanner = !globals().isTopBanner;
    ads().hideBanner();
    ApplovinManager::instance().reInitBannerAd();
    stage().loadScene(SceneNames::game);
}

void OnBtnDeleteAllPrefs() {
    prefs().removeAll();
    // The removal is flushed before the scene loads, so the game starts from the emptied
    // preferences.
    prefs().flush();
    stage().loadScene(SceneNames::game);
}

std::vector<Tool> switches() {
    return {{"OnBtnSetTble80", "today", "Table day 80", [] { prefs().setInt(tableDaysKey, 80); }},
            {"OnBtnSetTble220", "date_range", "Table day 220", [] { prefs().setInt(tableDaysKey, 220); }},
            {"OnBtnCardShare", "volume_up", "Click only", [] {}},
            {"OnBtnAdaptiveBannerChange", "aspect_ratio", "Adaptive banner", OnBtnAdaptiveBannerChange, false},
            {"OnBtnBannerPosChange", "swap_vert", "Move banner", OnBtnBannerPosChange},
            {"OnBtnDeleteAllPrefs", "delete_forever", "Delete prefs", OnBtnDeleteAllPrefs}};
}

class DevDialogsTestScreen : public Screen<DevDialogsTestScreenData> {
public:
    DevDialogsTestScreen() {
        // These locals are filled in by the as() calls in the next statement and serve only to
        // finish the layout.
        Page* page = nullptr;
        Node* diamondSource = nullptr;
        add(ui::page(closable("DIALOGS")).as(page), ui::stack().as(diamondSource).size(flownDiamondSide));
        // The counter must exist before the tiles are built, because the next statement
        // dereferences it for its label and its icon.
        page->corner().add(ui::counter(art::diamond).as(coins));
        page->content().add(toolGrid({"OPEN", palette::diamond, columns, tileHeight},
                                     dialogTools({coins->label(), *diamondSource, coins->icon()})),
                            toolGrid({"CHANGE", palette::gold, columns, tileHeight}, switches()),
                            ui::button("", ButtonColor::Blue, Sprite::icon("autorenew"))
                                .as(selectedAnimText)
                                .fillWidth()
                                .onClick("onBtnAnimChnageClick", [this] { onBtnAnimChnageClick(); }));
    }

private:
    void open() override {
        coins->label().setText(std::to_string(profile().stars));
        showAnimType();
    }

    void onBtnAnimChnageClick() {
        playClick();
        int& animType = uiGlobals().mergeTextAnimType;
        // Wraps around after the last name: with three names, 2 becomes 0. A name added to the
        // array joins the cycle without a change here.
        animType = (animType + 1) % std::ssize(animText);
        showAnimType();
    }

    void showAnimType() {
        // The stored type is used as an index, and at() throws if it lies outside the names.
        selectedAnimText->setText(fmt::format("Anim Type: {}", animText.at(uiGlobals().mergeTextAnimType)));
    }

    Counter* coins = nullptr;
    ExButton* selectedAnimText = nullptr;
};

const bool registered = registerScreen<DevDialogsTestScreen>({.type = ScreenType::DevDialogsTestScreen});

} // namespace
} // namespace zentiq
