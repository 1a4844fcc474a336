#pragma once

#include "core/board_hud.h"
#include "core/game_core.h"
#include "drive/board_pointer.h"
#include "support/game_test.h"

namespace zentiq {

/// A board as its columns from the left, each from the bottom up. Empty columns on the right may be left out.
using Columns = std::vector<std::vector<int>>;
using Reports = std::vector<std::string>;

/// Writes down what the board reports. It leaves dialogs open unless `answersDialogs` is set.
struct RecordingHud : BoardHud {
    void onNewGameStart() override;
    void updateUserProgress(const mpz_class& scoreAdded) override { score += scoreAdded; }
    double takePlayTimeCounter() override { return std::exchange(playTimeCounter, 0); }
    void OnGameOver() override { reports.push_back("game over"); }
    void OnMilestoneAchieved(bool showInterstitial, int exp, int nextGoal, int mergeCount, Rect rect) override;
    void OnExpWindowUpdate(int eliminatedExp, int newExp, bool showInterstitial) override;
    void onSecondLastExpAchieved(int exp, int mergeCount, Rect) override;
    void OnMergeCompletion(int mergeCount, Rect, int newExp) override;
    void updateAlertOutline(bool show) override { alertOutline = show; }
    void onPowerUpDestroyAvailed() override { reports.push_back("hammer"); }
    void onPowerUpSwapAvailed() override { reports.push_back("swap"); }
    void onPowerUpBombAvailed() override { reports.push_back("bomb"); }
    void onPowerUp2xAvailed() override { reports.push_back("2x"); }
    void onPowerUpShuffleAvailed() override { reports.push_back("shuffle"); }

    bool answersDialogs = false;
    /// 0 leaves a new game waiting for its start block.
    int startExp = 1;
    double playTimeCounter = 0;

    Reports reports;
    mpz_class score;
    bool alertOutline = false;
};

/// The board alone, on a loaded profile.
class BoardTest : public GameTest {
protected:
    /// What new rows are made of after `deal`: blocks that match nothing else on a test's board.
    static constexpr auto rowBlocks = "31,32,33,34,35";

    BoardTest();
    ~BoardTest() override;

    /// Starts the scene with whatever the profile holds.
    void openBoard(const char* forcedBlocks = nullptr);
    /// Starts the scene on that board, and waits until it takes input.
    void deal(const Columns& board, int maxBlockExp = 9, SpawnWindow window = {1, 6});
    /// Presses at the first point, moves through the others, and holds on.
    void hold(const std::vector<BoardPoint>& path);
    /// The same, then lets go and waits for the turn to end.
    void play(const std::vector<BoardPoint>& path);
    void settle() { wait(3.5); }

    static Columns columnsOf(const std::vector<int>& exponents);
    static Columns columns() { return columnsOf(gameCore().blockMatrix().exponents()); }
    static Block& blockAt(Cell cell) { return *gameCore().blockMatrix().at(cell); }
    static void setBoardSize(BoardSize size);

    RecordingHud hud;
    GameCore::Companions companions{.hud = &hud};
    BoardPointer pointer{[this] { wait(0); }};
};

} // namespace zentiq
