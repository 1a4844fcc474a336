/*
 * Replaces the board size, `winUpdateLimit_` and the exponents of new blocks with values typed in
 * by a developer. The first two are kept in the preferences and read back only for a developer
 * user. The list of exponents lives in the game core and is gone with it.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "core/game_core.h"
#include "core/saved_game.h"
#include "engine/scene/stage.h"
#include "platform/parse.h"

#include <algorithm>

namespace zentiq {
namespace {

constexpr auto winUpdateLimitKey = "devWinUpdateLimit";
constexpr auto boardColsKey = "boardSize_w";
constexpr auto boardRowsKey = "boardSize_h";
// The time a block takes to shrink away.
constexpr double clearingSeconds = 0.55;

// The numbers between the commas, without zeros and without whatever is not a number.
std::vector<int> numberList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : platform::split(text, ','))
        if (const int number = platform::parseInt(piece).value_or(0))
            numbers.push_back(number);
    return numbers;
}

} // namespace

// Runs while the constructor is still initialising members, and the geometry and grid are made
// from its result, so it can use neither.
BoardSize GameCore::chooseBoardSize() {
    const BoardSize usual{globals().boardSize_Rows, globals().boardSize_Cols};
    if (!uiGlobals().isDeveloperUser)
        return usual;
    const BoardSize stored{prefs().getInt(boardRowsKey, usual.rows), prefs().getInt(boardColsKey, usual.cols)};
    return BoardGeometry::canShow(stored) ? stored : usual;
}

void GameCore::setupDevSettings() {
    if (const int limit = prefs().getInt(winUpdateLimitKey); limit > 0 && uiGlobals().isDeveloperUser)
        winUpdateLimit_ = limit;
}

void GameCore::dev_onWinUpdateLimitEntered(std::string_view limitStr) {
    if (const int limit = platform::parseInt(limitStr).value_or(0); limit > 0) {
        prefs().setInt(winUpdateLimitKey, limit);
        winUpdateLimit_ = limit;
    }
}

bool GameCore::dev_onBoardSizeEntered(std::string_view sizeStr) {
    const std::vector<int> numbers = numberList(sizeStr);
    // Columns come first: "5,8" means 5 columns and 8 rows. Further numbers are ignored.
    if (numbers.size() < 2 || !BoardGeometry::canShow({.rows = numbers[1], .cols = numbers[0]}))
        return false;

    prefs().setInt(boardColsKey, numbers[0]);
    prefs().setInt(boardRowsKey, numbers[1]);
    gameCanSave = false;
    // Must precede the reload, since the saved board belongs to the old size.
    app().deleteSavedGame();
    stage().loadScene(stage().sceneName());
    return true;
}

bool GameCore::onNewDevBlockExpsEntered(std::string_view expString) {
    const std::vector<int> exponents = numberList(expString);
    // An empty list passes too, and turns the override off, because `getNewDevBlockExp` then
    // returns nothing.
    if (!std::ranges::all_of(exponents, isBlockExponent))
        return false;

    devNewBlockExps = exponents;
    devExpIdx = 0;
    if (eliminateUpTo(Constants::infinityExp))
        elimination = steps.after(clearingSeconds, [this] { onEliminationCompletion(); });
    return true;
}

std::optional<int> GameCore::getNewDevBlockExp() {
    if (!uiGlobals().isDeveloperUser || devNewBlockExps.empty())
        return std::nullopt;
    // Goes round the list: three exponents are given out as first, second, third, first again.
    return devNewBlockExps[devExpIdx++ % devNewBlockExps.size()];
}

} // namespace zentiq
