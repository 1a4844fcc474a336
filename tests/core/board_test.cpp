/*
 * Puts a lone board on the stage for the core tests and turns its callbacks into text they can
 * compare. `deal` writes the wanted board into the profile as a saved game and lets `openBoard`
 * load it, so dealt boards pass through the normal loading code. `hold` and `play` then act
 * through the pointer, and `columnsOf` brings the cells back into the form used for dealing.
 */
#include "core/board_test.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "core/saved_game.h"
#include "drive/bare_board_scene.h"

namespace zentiq {

void RecordingHud::onNewGameStart() {
    if (startExp > 0)
        gameCore().onNewBlockSelectionAtStartup(startExp);
}

void RecordingHud::OnMilestoneAchieved(bool showInterstitial, int exp, int nextGoal, int mergeCount, Rect rect) {
    reports.push_back(fmt::format("milestone {} goal {}{}", exp, nextGoal, showInterstitial ? " with ad" : ""));
    // The report is written either way; the flag just decides whether the base class goes on to
    // handle the dialog.
    if (answersDialogs)
        BoardHud::OnMilestoneAchieved(showInterstitial, exp, nextGoal, mergeCount, rect);
}

// The ad flag comes last here but first in `OnMilestoneAchieved`. Since bool and int convert
// silently, a mix-up would compile.
void RecordingHud::OnExpWindowUpdate(int eliminatedExp, int newExp, bool showInterstitial) {
    reports.push_back(fmt::format("window -{} +{}", eliminatedExp, newExp));
    if (answersDialogs)
        BoardHud::OnExpWindowUpdate(eliminatedExp, newExp, showInterstitial);
}

void RecordingHud::onSecondLastExpAchieved(int exp, int, Rect) {
    reports.push_back(fmt::format("second last {}", exp));
}

void RecordingHud::OnMergeCompletion(int mergeCount, Rect, int newExp) {
    reports.push_back(fmt::format("merged {} to {}", mergeCount, newExp));
}

BoardTest::BoardTest() {
    app().setupUserProfile();
}

BoardTest::~BoardTest() {
    // Runs while `hud`, `companions` and `pointer` still exist, because members are destroyed
    // after this body.
    stage().unloadScene();
}

void BoardTest::openBoard(const char* forcedBlocks) {
    // A reply from the backend would otherwise bring the stored profile back.
    app().updateUserProfile(profile(), false);
    // Cleared before loading, so reports made during loading are kept.
    hud.reports.clear();
    hud.score = 0;
    uiGlobals().isDeveloperUser = forcedBlocks != nullptr;
    BareBoardScene::load([this, forcedBlocks](GameCore& core) {
        // Companions are connected first, so they are in place when the forced blocks arrive.
        core.connect(companions);
        if (forcedBlocks)
            core.onNewDevBlockExpsEntered(forcedBlocks);
    });
    wait(0);
}

void BoardTest::deal(const Columns& board, int maxBlockExp, SpawnWindow window) {
    const BoardSize size{globals().boardSize_Rows, globals().boardSize_Cols};
    std::vector<int> exponents;
    // Goes row by row from the bottom and fills gaps with 0. On a board of 3 rows and 2 columns,
    // {{1, 2}, {2}} becomes 1,2,2,0,0,0. Blocks outside the current size are dropped.
    for (const auto [row, col] : size)
        exponents.push_back(col < std::ssize(board) && row < std::ssize(board[col]) ? board[col][row] : 0);
    profile().savedGame = SavedGame{.blocksList = exponents, .window = window, .maxBlockExp = maxBlockExp}.toJson();
    openBoard(rowBlocks);
    wait(1);
}

void BoardTest::hold(const std::vector<BoardPoint>& path) {
    // The path needs at least one point.
    pointer.press(path.front());
    for (size_t i = 1; i < path.size(); ++i)
        pointer.move(path[i]);
}

void BoardTest::play(const std::vector<BoardPoint>& path) {
    hold(path);
    pointer.release();
    settle();
}

Columns BoardTest::columnsOf(const std::vector<int>& exponents) {
    const BoardSize size = gameCore().blockMatrix().size();
    Columns board(size.cols);
    for (const Cell cell : size)
        board[cell.col].push_back(exponents.at(size.indexOf(cell)));
    // Only zeros above the top block go. A zero below a block stays visible as a hole, and empty
    // columns are removed on the right but kept on the left.
    for (auto& column : board)
        while (!column.empty() && column.back() == 0)
            column.pop_back();
    while (!board.empty() && board.back().empty())
        board.pop_back();
    return board;
}

void BoardTest::setBoardSize(BoardSize size) {
    globals().boardSize_Rows = size.rows;
    globals().boardSize_Cols = size.cols;
}

} // namespace zentiq
