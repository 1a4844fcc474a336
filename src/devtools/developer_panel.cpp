/*
 * Builds the developer page that lies over the player's profile and wires its tiles to the running
 * game, to other developer screens and to online services. The page is created parked outside the
 * canvas; its opener button moves it into place and hides the node it covers. Board tiles are
 * guarded at the moment of the press, then ask for text, and the answer goes to the game core.
 * Input the core refuses is explained to the user, while accepted pieces or sizes close the whole
 * profile.
 */
#include "devtools/developer_panel.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/navigation.h"
#include "core/game_core.h"
#include "devtools/developer_screens_data.h"
#include "devtools/prompts.h"
#include "devtools/tool_grid.h"
#include "engine/scene/stage.h"
#include "online/ads/applovin_manager.h"
#include "online/analytics/analytics.h"
#include "platform/parse.h"

#include <algorithm>

namespace zentiq {
namespace {

constexpr int freeDiamonds = 2500;
// Two canvas heights away from the resting position, so no part of the page shows before the
// opener is pressed.
constexpr float parkedY = -2 * Stage::canvasHeight;

// The profile also opens from Home, where there is no board.
std::function<void()> onTheBoard(std::function<void()> action) {
    // The check runs at each press and not when the tile is built, because a board may exist at
    // one time and not at the other. The wrapped actions call gameCore() without a check of their
    // own and rely on this one.
    return [action = std::move(action)] {
        if (GameCore::tryInstance())
            action();
        else
            explain("NO BOARD", "Open the profile from a game to use this.");
    };
}

void onWinUpdateLimitChange(const std::string& limitStr) {
    gameCore().dev_onWinUpdateLimitEntered(limitStr);
}

void onBtnGetDiamonds() {
    // The clamped sum keeps repeated presses from overflowing the star count. The profile in
    // memory changes first, because the next call passes that same profile on.
    profile().stars = platform::addClamped(profile().stars, freeDiamonds);
    app().updateUserProfile(profile(), true);
}

void onBtnMaxDebug() {
    log::info("Starting the mediation debugger");
    ApplovinManager::instance().initMediationDebug();
}

void testCrashlyticsException() {
    // Nothing here catches this exception: leaving the handler is the point of the test. The
    // message records whether collection was enabled and which app version threw it.
    throw std::runtime_error(fmt::format("Crash collection enabled: {}\ntest exception for version: {}",
                                         crashReporter().isCollectionEnabled() ? "True" : "False",
                                         globals().AppVersion));
}

Build<Node> screenTools() {
    return toolGrid(
        {.heading = "SCREENS", .tint = palette::diamond, .columns = 3},
        {{"onBtnTestScreens", "dashboard", "Dialogs",
          [] { pushScreen(ScreenType::DevDialogsTestScreen, DevDialogsTestScreenData{}); }},
         {"onBtnDB", "storage", "Database", [] { pushScreen(ScreenType::DevDBScreen, DevDBScreenData{}); }},
         {"onBtnDevGameScreen", "tune", "Game", [] { pushScreen(ScreenType::DevGameScreen, DevGameScreenData{}); }}});
}

Build<Node> serviceTools() {
    return toolGrid({.heading = "SERVICES", .tint = palette::warning, .columns = 3},
                    {{"onBtnGetDiamonds", "add_circle", "2500 diamonds", onBtnGetDiamonds},
                     {"onBtnMaxDebug", "ondemand_video", "Ad debugger", onBtnMaxDebug},
                     {"testCrashlyticsException", "bug_report", "Test crash", testCrashlyticsException}});
}

} // namespace

// The base class is initialised before the member, so it receives a copy of the callback before
// the parameter is moved from. Inside this constructor the bare name means the parameter, which is
// empty after the move; the methods use the member.
DeveloperPanel::DeveloperPanel(std::function<void()> closeProfile)
    : Page({"DEVELOPER", closeProfile}), closeProfile(std::move(closeProfile)) {
    setY(parkedY);
    content().add(boardTools(), screenTools(), serviceTools());
}

Build<ExButton> DeveloperPanel::opener(Node& covered) {
    return ui::iconButton(Sprite::icon("build"), ButtonColor::Blue).onClick("onBtnShowDev", [this, &covered] {
        playClick();
        // The default position replaces the parked one, which brings the page onto the canvas.
        setPosition({});
        covered.setActive(false);
    });
}

Build<Node> DeveloperPanel::boardTools() {
    const auto choosePieces = [this] { askForList(exampleList, {this, &DeveloperPanel::onPiecesChooseInputPop}); };
    // The current limit is read when the tile is pressed, so the prompt offers the value in force.
    // One or two characters are accepted.
    const auto chooseGap = [this] {
        askFor(std::to_string(gameCore().winUpdateLimit()), 1, 2, {this, onWinUpdateLimitChange});
    };
    // Three to five characters fit sizes from "5,8" up to "10,12".
    const auto chooseSize = [this] { askFor("width,h", 3, 5, {this, &DeveloperPanel::onBoardInputPop}); };
    return toolGrid(
        {.heading = "BOARD", .tint = palette::gold},
        {{"onBtnDevChoosePieces", "format_list_numbered", "Force next blocks", onTheBoard(choosePieces)},
         {"onBtnResetInputBlocks", "casino", "Random blocks again", onTheBoard([] { gameCore().clearInputBlocks(); })},
         {"onBtnWinUpdateLimit", "unfold_more", "Spawn window gap", onTheBoard(chooseGap)},
         {"onBtnBoardSizeInput", "grid_on", "Board size", onTheBoard(chooseSize)}});
}

// A refused list leaves the profile open, so the tile can be pressed again; an accepted one closes
// it and returns to the board.
void DeveloperPanel::onPiecesChooseInputPop(const std::string& expString) {
    if (!gameCore().onNewDevBlockExpsEntered(expString))
        return explain("NEXT BLOCKS", fmt::format("Exponents run from 1 to {}.", Constants::infinityExp));
    closeProfile();
}

void DeveloperPanel::onBoardInputPop(const std::string& sizeStr) {
    // The board reads a zero as no number at all, so "5,0" names no size.
    const bool namesASize = std::ranges::count_if(getNumberList(sizeStr), [](int number) { return number != 0; }) >= 2;
    // For "5,8" both numbers count, so the board is asked and its refusal is explained. For "5,0"
    // just one counts, the board is not asked, and the profile closes with the board unchanged.
    if (namesASize && !gameCore().dev_onBoardSizeEntered(sizeStr))
        return explain("BOARD SIZE", "A board of that size cannot be shown.");
    closeProfile();
}

} // namespace zentiq
