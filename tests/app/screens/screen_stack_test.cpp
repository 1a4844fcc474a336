/*
 * Pushes and pops screens on the stack and checks which stay open, which are visible, which takes
 * input and whose callbacks run. Each test starts at home and hands the screens callbacks from
 * note(), which write a word into one shared list; the order of the words shows what ran and when.
 * Screens are known by their type, so a type can be popped from the middle of the stack but cannot
 * be on it twice.
 */
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "app/ui/settings/settings_data.h"
#include "engine/scene/stage.h"
#include "online/ads/ads_manager.h"
#include "rewards/shop/shop_data.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenStack : public PlayTest {
protected:
    ScreenStack() { startAtHome(); }

    Callback<> note(const std::string& what) {
        // The word is captured by value, because the callback runs long after note() has returned.
        return {&owner, [this, what] { heard.push_back(what); }};
    }

    std::vector<std::string> heard;
};

TEST_F(ScreenStack, AScreenClosesFromAnyDepthAndASecondPushChangesNothing) {
    pushScreen(ScreenType::InfoDialog, InfoData{.infoText = "first", .onPop = note("first")});
    pushScreen(ScreenType::Loader, LoaderData{note("loader")});
    pushScreen(ScreenType::InfoDialogSmall, InfoData{.onPop = note("small")});
    // This type is already open, so the push is ignored: the dialog goes on showing "first" and
    // keeps its first callback.
    pushScreen(ScreenType::InfoDialog, InfoData{.infoText = "second"});
    // Popping from code does not run the screen's onPop, which is why "loader" is not among the
    // words heard.
    popScreen(ScreenType::Loader);
    wait(1);
    EXPECT_THAT(screens(), ElementsAre("InfoDialog", "InfoDialogSmall"));
    EXPECT_TRUE(shows("first"));
    EXPECT_FALSE(canTap("onBtnOk#1")) << "only the top dialog takes input";

    // Two dialogs are open, so the third Back finds an empty stack and must add nothing.
    for (int i = 0; i < 3; ++i)
        back();
    EXPECT_THAT(heard, ElementsAre("small", "first"));
}

TEST_F(ScreenStack, ScreensDownToTheFirstFullOneAreShownAndTheTopDecidesTheBanner) {
    const auto shown = [](ScreenType type) { return ScreensManager::instance().find(type)->activeInHierarchy(); };
    pushScreen(ScreenType::Settings, SettingsData{});
    pushScreen(ScreenType::ShopManager, ShopData{});
    wait(1.5);
    EXPECT_FALSE(AdsManager::instance().isBannerShown()) << "the shop wants no banner";
    // From here a dialog is on top, so the banner returns even though the shop, which refuses it,
    // is still open underneath.
    pushScreen(ScreenType::InfoDialog, InfoData{});
    pushScreen(ScreenType::InfoDialogSmall, InfoData{});
    wait(1);
    EXPECT_FALSE(shown(ScreenType::Settings));
    EXPECT_TRUE(shown(ScreenType::ShopManager));
    EXPECT_TRUE(shown(ScreenType::InfoDialog));
    EXPECT_TRUE(shown(ScreenType::InfoDialogSmall));
    EXPECT_TRUE(AdsManager::instance().isBannerShown());

    // The shop is the full screen that hid the settings. Taking it out from under two dialogs must
    // reveal them without waiting for an animation.
    popScreen(ScreenType::ShopManager);
    EXPECT_TRUE(shown(ScreenType::Settings)) << "revealed at once";
    for (const auto type : {ScreenType::InfoDialogSmall, ScreenType::InfoDialog, ScreenType::Settings})
        popScreen(type);
    wait(1);
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_TRUE(AdsManager::instance().isBannerShown());
}

TEST_F(ScreenStack, ADialogOverADialogHidesItWhereOneOverAPageOnlyDimsIt) {
    // How much of what is behind a screen its scrim takes away.
    const auto cover = [](ScreenType type) {
        // The scrim is the first child of the screen's parent, the one drawn behind the screen, so
        // this relies on the order of the children. A node alpha of 1 and a colour alpha of 0.85
        // would give a cover of 0.85.
        const Node& scrim = *ScreensManager::instance().find(type)->parent()->children().front();
        return scrim.alpha() * scrim.color().a;
    };
    pushScreen(ScreenType::InfoDialog, InfoData{});
    pushScreen(ScreenType::InfoDialogSmall, InfoData{});
    wait(1);
    const float overScene = cover(ScreenType::InfoDialog);
    EXPECT_GT(overScene, 0.8f) << "the scene stays only as a hint";
    EXPECT_LT(overScene, 0.9f);
    EXPECT_GT(cover(ScreenType::InfoDialogSmall), 0.95f) << "the dialog below hardly shows through";

    popScreen(ScreenType::InfoDialogSmall);
    popScreen(ScreenType::InfoDialog);
    pushScreen(ScreenType::Settings, SettingsData{});
    pushScreen(ScreenType::InfoDialogSmall, InfoData{});
    wait(1);
    // Over a page the dialog dims as much as it does over the bare scene; only another dialog
    // below calls for the darker scrim.
    EXPECT_FLOAT_EQ(cover(ScreenType::InfoDialogSmall), overScene);
}

TEST_F(ScreenStack, ALockedStackIgnoresPushesPopsAndBack) {
    // Pushed before the lock, so that the pop and Back have a screen they could have closed.
    pushScreen(ScreenType::Loader, LoaderData{});
    ScreensManager::instance().isScreenLocked = true;
    pushScreen(ScreenType::InfoDialog, InfoData{});
    popScreen(ScreenType::Loader);
    back();
    EXPECT_THAT(screens(), ElementsAre("Loader"));
}

TEST_F(ScreenStack, AScreenGivenTheWrongRecordCanStillBeLeft) {
    // An int takes the place of the record that the dialog expects. It opens without a usable
    // button, and Back remains as the way out.
    pushScreen(ScreenType::ChoiceDialogSmallTwoBtns, 42);
    wait(1);
    EXPECT_FALSE(canTap("onBtn1Click"));
    back();
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(ScreenStack, AChoiceRunsItsButtonsCallbackAndBackRunsOnPop) {
    const ChoiceDialogSmallTwoBtnsData question{.buttonTexts = {"Yes", "No"},
                                                .buttonColors = {ButtonColor::Green, ButtonColor::Red},
                                                .buttonCallbacks = {note("yes"), note("no")},
                                                .onPop = note("back")};
    pushScreen(ScreenType::ChoiceDialogSmallTwoBtns, question);
    tap("onBtn2Click");
    pushScreen(ScreenType::ChoiceDialogSmallTwoBtns, question);
    back();
    // One word per visit: a button runs its own callback without onPop, and Back runs onPop
    // without either button.
    EXPECT_THAT(heard, ElementsAre("no", "back"));
}

TEST_F(ScreenStack, AChoiceShowsOneButtonForEachTextAndRefusesListsThatDiffer) {
    pushScreen(ScreenType::ChoiceDialogSmallTwoBtns, ChoiceDialogSmallTwoBtnsData{.buttonTexts = {"Ok"},
                                                                                  .buttonColors = {ButtonColor::Red},
                                                                                  .buttonCallbacks = {Callback<>()}});
    wait(1);
    EXPECT_TRUE(canTap("onBtn1Click"));
    EXPECT_FALSE(canTap("onBtn2Click"));
    tap("onBtn1Click");
    EXPECT_THAT(screens(), IsEmpty()) << "a button without a callback only closes";

    const ChoiceDialogSmallTwoBtnsData broken[] = {
        {.buttonTexts = {"a", "b", "c"},
         .buttonColors = std::vector(3, ButtonColor::Green),
         .buttonCallbacks = std::vector(3, note("three"))},
        {.buttonTexts = {"a", "b"}, .buttonColors = {ButtonColor::Green}, .buttonCallbacks = {note("a"), note("b")}},
    };
    for (const auto& question : broken) {
        pushScreen(ScreenType::ChoiceDialogSmallTwoBtns, question);
        wait(1);
        EXPECT_FALSE(canTap("onBtn1Click"));
        // Closing the refused dialog matters for the next round, as a push of a type that is still
        // open is ignored.
        back();
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScreenStack, BackOnTheLoaderRunsItsOnPop) {
    pushScreen(ScreenType::Loader, LoaderData{note("loader")});
    wait(1);
    back();
    EXPECT_THAT(heard, ElementsAre("loader"));
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(ScreenStack, TheInputDialogCountsCharactersWithoutBlanks) {
    // Blanks are left out of the count: "a b" has 2 characters and is too short, four blanks count
    // as 0, and "abcde" has 5 and is too long. The forbidden value is compared with blanks
    // included, so "bad " passes. The last name has 4 characters, though far more bytes in UTF-8.
    const std::pair<const char*, const char*> cases[] = {{"a b", "Minimum 3 characters"},
                                                         {"    ", "Minimum 3 characters"},
                                                         {"abcde", "Name should not have more than 4 characters"},
                                                         {"bad", "This value is invalid"},
                                                         {"bad ", nullptr},
                                                         {"块 块块块", nullptr}};
    for (const auto& [typed, objection] : cases) {
        pushScreen(ScreenType::InputDialogSmall,
                   InputDialogData{.minCharLimit = 3,
                                   .maxCharLimit = 4,
                                   .invalidVals = {"bad"},
                                   .onSave = {&owner, [&](const std::string& text) { heard.push_back(text); }}});
        driver().type(typed);
        tap("onBtnOkClick");
        // A null objection means that the text is accepted, which closes the dialog.
        EXPECT_TRUE(objection ? shows(objection) : screens().empty()) << typed;
        back();
    }
    EXPECT_THAT(heard, ElementsAre("bad ", "块 块块块"));
}

TEST_F(ScreenStack, SmallDialogsShrinkOnTallDisplaysAndTheFullOneNarrowsInstead) {
    // 0.8205 is 1920 / 2340: at the same width, a small dialog shrinks by as much as the display
    // is taller than 1920. The third display is wider for its height and leaves the scale at 1.
    for (const auto& [display, smallScale] : {std::pair{platform::DisplaySize{1080, 2340}, 0.8205f},
                                              {platform::DisplaySize{1080, 1920}, 1.0f},
                                              {platform::DisplaySize{1536, 2048}, 1.0f}}) {
        options.displaySize = display;
        // A new size takes effect only with a new install, so everything is set up again for each
        // display.
        reinstall();
        startAtHome();
        for (const auto& [type, scale] :
             {std::pair{ScreenType::InfoDialogSmall, smallScale}, {ScreenType::InfoDialog, 1.0f}}) {
            SCOPED_TRACE(fmt::format("{} at {}", nameOf(type), display.height));
            pushScreen(type, InfoData{});
            wait(1);
            Vec2 shown;
            float width = 0;
            ScreensManager::instance().find(type)->visit([&](Node& node) {
                if (dynamic_cast<Dialog*>(&node)) {
                    // Dividing by the canvas's own scale removes the fitting to the display and
                    // leaves what the dialog applies to itself.
                    shown = {node.worldScale().x / stage().canvas().worldScale().x,
                             node.worldScale().y / stage().canvas().worldScale().y};
                    width = node.size().x * shown.x;
                }
            });
            EXPECT_NEAR(shown.x, scale, 0.001);
            EXPECT_NEAR(shown.y, scale, 0.001);
            // The full dialog keeps its scale of 1 even on the narrow display, so it has to fit by
            // being laid out narrower.
            EXPECT_LT(width, stage().canvasSize().x);
            popScreen(type);
        }
    }
}

TEST_F(ScreenStack, TheRemovalBlockComesBackAfterARestart) {
    // Nothing is pushed again after the restart, so the block can only return from what was
    // stored.
    ScreensManager::instance().showGameBlockScreen();
    restart();
    wait(2);
    pushScreen(ScreenType::InfoDialog, InfoData{});
    back();
    // The info dialog has a button of this name too, so the name alone does not show which screen
    // is left. The quit after the tap does.
    EXPECT_THAT(inspect::buttonNames(), ElementsAre("onBtnOk"));
    tap("onBtnOk");
    EXPECT_TRUE(application->quitRequested());
}

} // namespace
} // namespace zentiq
