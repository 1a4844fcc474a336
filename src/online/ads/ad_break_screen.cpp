/*
 * Shows a timed card before an interstitial ad, either as a plain notice or with a multiplication
 * to solve. Opening it fills in the reward, picks one of the two layouts and starts two timers:
 * one requests the ad, the other ends the break. The ad's closing event also ends it. Both endings
 * go through pop, which tells the opener, whereas the back button closes without doing so.
 */
#include "app/app_manager.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "app/ui/sound_controller.h"
#include "online/ads/ad_break_screen_data.h"

namespace zentiq {
namespace {

/// Seconds from the opening.
struct Timing {
    // Must be less than `close`, so that the ad is requested while the card is still open.
    double showAd;
    double close;
};

constexpr Timing noticeTiming{1.0, 3.4};
// Longer than the plain notice, because the answer appears only after 1.5 seconds and needs time
// to be read before the ad at 3.1.
constexpr Timing tableTiming{3.1, 4.4};
constexpr double answerDelay = 1.5;
constexpr double answerFade = 0.4;
constexpr int firstFactor = 19;

constexpr float cupSide = 300;
constexpr float tileHeight = 160;
constexpr float factorWidth = 160;
// Wider than a factor, since products reach three digits: 19 × 19 = 361.
constexpr float answerWidth = 210;
constexpr TextStyle figureStyle = style::title.sized(80);

Build<Panel> tile(Color color, float width) {
    return ui::panel({.color = color, .radius = Metrics::cardRadius, .sheen = 0.14f, .lip = 10})
        .size(width, tileHeight)
        .padding({0, 0, 0, Gap::tiny});
}

/// Announces the ad and its reward, on many days with a sum to work out meanwhile.
class AdBreakScreen : public Screen<AdBreakScreenData> {
public:
    AdBreakScreen() {
        add(ui::dialog({"AD BREAK", [this] { OnBtnBack(); }, "onBtnOk"})
                .with(notice().as(adbreakDialog), table().as(adbreakTableDialog),
                      ui::card()
                          .row(Gap::large)
                          .with(ui::label("Your reward", style::heading),
                                ui::diamonds(ui::label("", style::amount).as(rewardText)))));
    }

    /// Backing out skips the ad, and the reward with it.
    void OnBtnBack() override {
        playClick();
        close();
    }

private:
    static Build<Node> notice() {
        return ui::column(Gap::medium)
            .fillWidth()
            .with(ui::stack().with(ui::glow(cupSide * 1.5f), ui::image(art::coffeeCup).size(cupSide)),
                  ui::paragraph("Time for a short break.\nYour game is saved."));
    }

    // The second factor and the answer start out empty; showTable fills them once a factor has
    // been drawn.
    Build<Node> table() {
        return ui::column(Gap::large)
            .fillWidth()
            .with(ui::paragraph("A quick one before the break:"),
                  ui::row(Gap::medium)
                      .with(tile(palette::blue, factorWidth).with(ui::label(std::to_string(firstFactor), figureStyle)),
                            ui::label("×", style::title),
                            tile(palette::violet, factorWidth).with(ui::label("", figureStyle).as(learningQ2Text)),
                            ui::label("=", style::title),
                            tile(palette::well, answerWidth).with(ui::label("", style::amount).as(learningAnsText))));
    }

    void open() override {
        sounds().playAdBreakSfx();
        // The promise is what the game screen credits when the break ends.
        rewardText->setText(fmt::format("+{}", globals().adbreakRewardQty));
        // The break ends with the ad if that closes before the timer runs out.
        EventBusManager::subscribe(EvtType::OnInterstitialClosed, {this, &AdBreakScreen::pop});

        // Asking also counts the day and draws anew, so one opening asks once and keeps the
        // result.
        const int multi = app().getAdBreakMultiplier();
        // The rules answer -1 on days without a sum.
        const bool hasTable = multi >= 1;
        adbreakDialog->setActive(!hasTable);
        adbreakTableDialog->setActive(hasTable);
        if (hasTable)
            showTable(multi);

        const Timing timing = hasTable ? tableTiming : noticeTiming;
        after(timing.showAd, data.showInterstial);
        after(timing.close, [this] { pop(); });
    }

    // Writes the whole sum at once but keeps the answer invisible at first, which gives the player
    // time to work it out. A factor of 7 shows 133.
    void showTable(int multi) {
        learningQ2Text->setText(std::to_string(multi));
        learningAnsText->setText(std::to_string(firstFactor * multi));
        ExtensionMethods::SetAlpha(*learningAnsText, 0);
        ExtensionMethods::fadeTextAlpha(*learningAnsText, 1, answerFade, answerDelay);
    }

    // Calling onPop is what separates a finished break from one the player left; OnBtnBack must
    // not come through here.
    void pop() {
        data.onPop();
        close();
    }

    Node* adbreakDialog = nullptr;
    Node* adbreakTableDialog = nullptr;
    Label* rewardText = nullptr;
    Label* learningQ2Text = nullptr;
    Label* learningAnsText = nullptr;
};

// The initialiser registers the class at program start. The class is local to this source, so
// other code opens it by its ScreenType.
const bool registered = registerScreen<AdBreakScreen>({.type = ScreenType::AdBreakScreen, .isSmallScreen = true});

} // namespace
} // namespace zentiq
