#pragma once

#include "app/common.h"
#include "core/block_grid.h"
#include "core/board_geometry.h"
#include "core/held_block.h"
#include "core/pending_blocks.h"
#include "core/power_up_overlay.h"
#include "core/spawn_window.h"
#include "engine/time/routine.h"
#include "game_screen/blocks/block.h"

#include <functional>
#include <optional>
#include <string_view>

namespace zentiq {

class BoardHud;
class BoardTutorial;
class BoardView;
struct SavedGame;

/// The rules of the board, from the press on a block to the report at the end of the turn.
///
/// A turn runs: drag, drop, a new row if nothing merged, the merge cascade with its gravity, the end of the merge
/// cycle. The steps are apart in time and the player may press in between, so each one looks at the grid afresh.
/// Through all of that, every block is either in the grid or in the player's hand.
class GameCore : public Instance<GameCore>, public Owner, public BlockHost {
public:
    /// The rest of the game scene. Any of them may be missing.
    struct Companions {
        BoardHud* hud = nullptr;
        BoardTutorial* tutorialManager = nullptr;
        PowerUpOverlay* powerUpDestroy = nullptr;
        PowerUpOverlay* powerUpSwap = nullptr;
        PowerUpOverlay* powerUpBomb = nullptr;
        PowerUpOverlay* powerUpBlock2x = nullptr;
    };

    // Set-up: game_core.cpp

    /// Settles the board's size and lays the view out for it.
    explicit GameCore(BoardView& view);
    ~GameCore() override;

    /// Call it while the scene is being built, before any of them starts.
    void connect(const Companions& others);
    /// Begins the tutorial, the saved game or a new one.
    void startScene();

    BoardView& boardView() const { return view; }
    const BoardGeometry& geometry() const { return geometry_; }
    BlockGrid& blockMatrix() { return grid; }
    const SpawnWindow& spawnWindow() const { return window; }
    int maxBlockExp() const { return maxBlockExp_; }
    bool gameOver() const { return gameOver_; }
    /// Null unless a block is out of the grid, in the player's hand.
    Block* selectedBlock() const { return held ? &held->block() : nullptr; }

    void startNewGame();
    void onNewBlockSelectionAtStartup(int exp);
    /// Replaces the board with these exponents, row by row from the bottom. Cells past the list's end stay empty.
    void generateBoard(const std::vector<int>& blocksList);
    /// Takes the block out of the grid or the hand as well. Returning one twice is harmless.
    void returnBlockToPool(Block& block) override;

    bool inputsEnabled() const { return inputsEnabled_; }
    bool isTutorialRunning() const;
    /// Whether a board stands that a save would store: not the tutorial's, nor one it left until its first cycle ends.
    bool boardStands() const { return isBoardInit; }
    /// For four seconds at the most, whatever happens to the step that should enable them again.
    void disableInputs();
    void enableInputs();

    Block& tut_generateBlockAt(Cell cell, int exp);
    void onTutotrialFinish();

    // The player's hand: drag.cpp, drop.cpp

    void onMouseEnter(Block& block) override;

    // Power-ups and dialogs: power_ups.cpp

    bool isPowerUpActive() const { return activePowerUpType != PowerUpType::None; }
    /// The open power-up is about to change the board: from now on no save may come before its charge.
    void markPowerUpAimed() { isPowerUpAimed = true; }
    void onPowerUpDestroyClick() { openOverlay(PowerUpType::Destroy); }
    void onPowerUpSwapClick() { openOverlay(PowerUpType::Swap); }
    void onPowerUpBombClick() { openOverlay(PowerUpType::Bomb); }
    void onPowerUpBlock2xClick() { openOverlay(PowerUpType::Block2x); }
    void onPowerUpShuffleClick();
    void onBlockClick(Block& block) override;

    void onPowerUpDestroyClosed(bool isPowerUpUsed);
    void onPowerUpSwapClosed(bool isPowerUpUsed, const std::vector<Block*>& swappedBlocks);
    void onPowerUpBombClosed(bool isPowerUpUsed);
    void onPowerUpBlock2xClosed(bool isPowerUpUsed, Block* doubleUpBlock);

    void onMilestoneDialogPop(bool isDoubleUpAvailed);
    void onWinExpWinPop();
    /// The block of that exponent that touches most blocks of the next one; null when there is none.
    Block* getTargetBlockFromBoard(int exp) const;
    void onBlockDoubleUpOnBoard(Block& block);

    // The saved game: saving.cpp

    /// Never throws, and does nothing unless a game is under way that belongs to the current profile.
    void saveGame(bool saveOnServer);
    /// The same for a board dealt around a start block, which stands before its first cycle has ended.
    void saveDealtBoard();
    /// Whether the board was dealt to a player other than the one now signed in.
    bool isAnotherPlayersBoard() const;
    bool gameCanSave = true;

    // For developers: developer_overrides.cpp

    int winUpdateLimit() const { return winUpdateLimit_; }
    void dev_onWinUpdateLimitEntered(std::string_view limitStr);
    /// Takes "columns,rows". False, and nothing changes, for a size that cannot be shown.
    bool dev_onBoardSizeEntered(std::string_view sizeStr);
    /// Clears the board and fills it from this list from now on. False, and nothing changes, if an exponent in it is
    /// out of range.
    bool onNewDevBlockExpsEntered(std::string_view expString);
    void clearInputBlocks() { devNewBlockExps.clear(); }

    // To call while debugging: devtools/board_tools.cpp

    static void displayBlocksList(const std::vector<Block*>& list);
    static void displayBlocksListValue(const std::vector<Block*>& list);
    static void displayIntMatrix(const std::vector<std::vector<int>>& matrix, std::string_view matrixName);
    void displayBlockMatrix() const;
    void setTestBoard();
    /// Empties the board, and two seconds later lays a fixed one and makes every milestone new again.
    void TestCase_HighValueBlocks();
    /// A load for the profiler, on the scene's `BlockPool` and then on the board's own.
    void TestPools();

private:
    /// A block as it was made. It is gone once that view shows another exponent, or none.
    struct MadeBlock {
        Block* view = nullptr;
        int exp = 0;

        bool exists() const;
    };

    struct Merge {
        Block* survivor;
        Block* absorbed;
        /// Only for three in a column.
        Block* alsoAbsorbed = nullptr;
    };

    // game_core.cpp
    void setupGame();
    void tutorialSetup();
    void resumeSavedGame();
    void resetProgress();
    void clearBoard();
    void generateBlocks(int maxExp);
    Block& addBlock(Cell cell, int exp);
    void updateMaxBlockExp(int exp);
    Routine countPlayTime();
    void listenToLifecycle();
    void endSavedGame();
    BoardHud& hud() const { return *companions.hud; }

    // drag.cpp
    bool isMouseDown() const { return held && !isMouseUpPending; }
    bool isHandBusy() const { return held || landing.running(); }
    void pollPointer();
    Vec2 GetMousePos() const;
    void followPointer();
    void setSelectedBlockValidPos_v1(Vec2 pointer);
    bool mergeSelectedBlock(Block* touched);
    void checkAndMovesEffectedBlocksForSelectedBlock(Cell home);

    // drop.cpp
    void onMouseUp();
    bool tutorialRefusesDrop();
    HeldBlock setBlockNewPosInMatrix(Cell wanted);
    void putBack();
    void mergeWithBlockBelow(Block& dropped);
    void endTurnInPlace();
    void endTurnElsewhere(const HeldBlock& dropped);
    bool endGameIfOutOfRows();
    Routine rowStep();

    // merge.cpp
    bool isMergeAnimRunning() const { return runningMerges > 0; }
    std::optional<Merge> checkForMerge(Cell cell) const;
    bool startPendingMerge();
    void continueCascade();
    Routine mergeBlocks(Merge merge);
    MadeBlock joinBlocks(const Merge& merge);
    void noteAchievements(MadeBlock made);
    bool checkAndMovesEffectedBlocks();
    bool moveBlocksRows(int col);

    // rows.cpp
    int getNewBlockValueExponent(int col);
    bool addRowIfNoSameExpOnBoard();
    Routine addRowAndCheckIt();
    void addAndMoveBlocks(bool addNewRow);
    void addBlockUnderColumn(int col);
    void allowNextRowSoon();
    void updateBlocksPosUI();
    void checkNUpdateExpWindow(int newVal, bool showWinDialog);
    void removeEliminatedBlocks(int eliminatedExp);
    bool eliminateUpTo(int exp);
    void onEliminationCompletion();
    void moveBlocksAfterElimination();

    // merge_cycle.cpp
    void OnMergeAnimationComp();
    void onMergeCycleCompletion();
    void completeCycleAfter(double seconds);
    bool isBeingEdited() const { return isPowerUpActive() || elimination.running(); }
    void validateBlocksFinalPos();
    void verifyBlocksOnBoard();
    void updateCrownOnBlocks();
    bool isGameOver(bool checkMove) const;
    void sendCycleReport();
    void showWinUpdateDialogIfPending(bool showInt);
    void reportMilestone(MadeBlock made);
    void reportSecondLast(MadeBlock made);
    bool doShowAlertOutline() const;

    // power_ups.cpp
    PowerUpOverlay* overlayOf(PowerUpType type) const;
    bool beginPowerUp(PowerUpType type);
    void openOverlay(PowerUpType type);
    bool closePowerUp(bool isPowerUpUsed, void (BoardHud::*charge)(), const std::function<void()>& effect = {});
    void reshuffleBoard();
    void onDoubleUpOfferAvailed();
    Routine doubleUp(Block* block);

    // saving.cpp
    void storeBoard(bool saveOnServer);
    bool belongsToProfile() const;
    SavedGame snapshot() const;
    bool loadGame();
    bool recoverFromBadSave(const std::string& failure, int savedMaxExp);
    void restore(const SavedGame& saved);
    std::optional<std::string> startAround(int exp);
    void logLoadEvent(std::string_view code, std::initializer_list<const char*> expKeys, int exp) const;

    // developer_overrides.cpp
    static BoardSize chooseBoardSize();
    void setupDevSettings();
    std::optional<int> getNewDevBlockExp();

    BoardView& view;
    std::unique_ptr<BoardHud> noHud;
    Companions companions;
    BoardGeometry geometry_;
    BlockGrid grid;
    /// Owns the delayed steps of play, so that clearing the board ends them all.
    Owner steps;

    // The game
    std::string playerId;
    int winSize;
    int winUpdateLimit_ = SpawnWindow::defaultUpdateLimit;
    SpawnWindow window;
    int maxBlockExp_ = 1;
    double time = 0;
    DateTime lastTime;
    bool isBoardInit = false;
    bool waitingForNewBlockSelection = false;
    bool gameOver_ = false;
    bool gameOverReported = false;
    /// A drop found every column full, and its verdict stands until a power-up makes room.
    bool outOfRows = false;

    // Input
    bool inputsEnabled_ = true;
    Task inputFailSafe;
    PowerUpType activePowerUpType = PowerUpType::None;
    bool isPowerUpAimed = false;
    std::optional<HeldBlock> held;
    /// Where the held block last saw the pointer, in the units of the blocks container.
    Vec2 mousePos;
    /// The block was let go over a merging column, and hovers there until the cascade ends.
    bool isMouseUpPending = false;
    /// Runs while a dropped block, in the grid already, still keeps the next one from being picked up.
    Task landing;

    // The merge cycle
    PendingBlocks mergeCheckPendingBlocks{grid};
    std::vector<int> mergeEffectedColList;
    /// More than one when a drag merges in the middle of a cascade.
    int runningMerges = 0;
    bool isAnyMergeDone = false;
    int mergeCount = 0;
    int newMergedExp = 1;
    Block* lastBlock = nullptr;
    bool newRowAdded = false;
    bool isFirstTimeRowAdded = false;
    Task elimination;

    // Reports that wait for the end of the cycle
    std::optional<MadeBlock> milestoneDialogPending;
    std::optional<MadeBlock> secondLastExpDuPending;
    bool expWinUpdateDialogPending = false;
    /// What the last of those reports was about, and so what its dialog offers to double.
    MadeBlock mileStoneBlock;

    std::vector<int> devNewBlockExps;
    size_t devExpIdx = 0;
};

inline GameCore& gameCore() {
    return GameCore::instance();
}

} // namespace zentiq
