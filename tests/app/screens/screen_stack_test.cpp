#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screens_manager.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenStack : public PlayTest {
protected:
    ScreenStack() { startAtHome(); }

    Callback<> note(const std::string& what) {
        return {&owner, [this, what] { heard.push_back(what); }};
    }

    std::vector<std::string> heard;
};

TEST_F(ScreenStack, AScreenClosesFromAnyDepthAndASecondPushChangesNothing) {
    pushScreen(ScreenType::InfoDialog, InfoData{.infoText = "first", .onPop = note("first")});
    pushScreen(ScreenType::Loader, LoaderData{note("loader")});
    pushScreen(ScreenType::InfoDialogSmall, InfoData{.onPop = note("small")});
    pushScreen(ScreenType::InfoDialog, InfoData{.infoText = "second"});
    popScreen(ScreenType::Loader);
    wait(1);
    EXPECT_THAT(screens(), ElementsAre("InfoDialog", "InfoDialogSmall"));
    EXPECT_TRUE(shows("first"));
    EXPECT_FALSE(canTap("onBtnOk#1")) << "only the top dialog takes input";

    for (int i = 0; i < 3; ++i)
        back();
    EXPECT_THAT(heard, ElementsAre("small", "first"));
}

TEST_F(ScreenStack, ALockedStackIgnoresPushesPopsAndBack) {
    pushScreen(ScreenType::Loader, LoaderData{});
    ScreensManager::instance().isScreenLocked = true;
    pushScreen(ScreenType::InfoDialog, InfoData{});
    popScreen(ScreenType::Loader);
    back();
    EXPECT_THAT(screens(), ElementsAre("Loader"));
}

TEST_F(ScreenStack, AScreenGivenTheWrongRecordCanStillBeLeft) {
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
    EXPECT_THAT(heard, ElementsAre("no", "back"));
}

TEST_F(ScreenStack, TheInputDialogCountsCharactersWithoutBlanks) {
    const std::pair<const char*, const char*> cases[] = {{"a b", "Minimum 3 characters"},
                                                         {"abcde", "Name should not have more than 4 characters"},
                                                         {"bad", "This value is invalid"},
                                                         {"块 块块块", nullptr}};
    for (const auto& [typed, objection] : cases) {
        pushScreen(ScreenType::InputDialogSmall,
                   InputDialogData{.minCharLimit = 3,
                                   .maxCharLimit = 4,
                                   .invalidVals = {"bad"},
                                   .onSave = {&owner, [&](const std::string& text) { heard.push_back(text); }}});
        driver().type(typed);
        tap("onBtnOkClick");
        EXPECT_TRUE(objection ? shows(objection) : screens().empty()) << typed;
        back();
    }
    EXPECT_THAT(heard, ElementsAre("块 块块块"));
}

TEST_F(ScreenStack, TheRemovalBlockComesBackAfterARestart) {
    ScreensManager::instance().showGameBlockScreen();
    restart();
    wait(2);
    pushScreen(ScreenType::InfoDialog, InfoData{});
    back();
    EXPECT_THAT(inspect::buttonNames(), ElementsAre("onBtnOk"));
    tap("onBtnOk");
    EXPECT_TRUE(application->quitRequested());
}

} // namespace
} // namespace zentiq
