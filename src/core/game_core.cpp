/*
 * Starts a game from the tutorial, a saved board or a fresh one, and keeps grid, view and held
 * block in step as blocks come and go. The constructor settles the size and lays out the view;
 * `connect` has to come before `startScene` for a tutorial or a real HUD to take part. A new game
 * stops at the HUD's question and goes on in `onNewBlockSelectionAtStartup`. Play time, lifecycle
 * handlers and pointer polling start once the board has been dealt with.
 */
#include "core/game_core.h"

#include "app/app_manager.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/ui/sound_controller.h"
#include "core/board_hud.h"
#include "core/board_tutorial.h"
#include "core/board_view.h"
#include "core/complexity_manager.h"
#include "engine/base/faults.h"
#include "engine/scene/stage.h"
#include "platform/lifecycle.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {
namespace {

constexpr auto demoShownKey = "DemoShown";
constexpr double inputFailSafeSeconds = 4;
constexpr double firstCycleAfterLoad = 0.2;
constexpr double firstCycleAfterFlyIn = 0.7;

constexpr int firstRows = 3;
constexpr Cell startBlockCell{0, 2};
constexpr double flyInSeconds = 0.5;

// The top row leads, and each row comes in from the left.
double flyInDelay(Cell cell) {
    // The cell {2,0} starts after 0.1 + 0.1 = 0.2 seconds, and {0,4} after 0.3 + 0.1 + 0.2 = 0.6.
    return 0.1 * (firstRows - cell.row) + 0.1 + 0.05 * cell.col;
}

} // namespace

GameCore::GameCore(BoardView& view)
    : view(view), noHud(std::make_unique<BoardHud>()), companions{.hud = noHud.get()}, geometry_(chooseBoardSize()),
      grid(geometry_.size()), winSize(ComplexityManager::instance().getWinSize()),
      window(SpawnWindow::forNewGame(winSize)) {
    setupDevSettings();
    view.layOut(geometry_, *this);
}

GameCore::~GameCore() = default;

void GameCore::connect(const Companions& others) {
    companions = others;
    // Without a HUD among the companions the plain one steps in, so the board's reports still have
    // a receiver.
    if (!companions.hud)
        companions.hud = noHud.get();
    if (companions.tutorialManager && prefs().has(demoShownKey))
        companions.tutorialManager->markFinished();
}

void GameCore::startScene() {
    playerId = profile().userId;
    disableInputs();
    setupGame();

    if (isTutorialRunning()) {
        tutorialSetup();
    } else if (loadGame()) {
        resumeSavedGame();
    } else {
        startNewGame();
        DailyQuestManager::instance().init(1);
    }

    start(countPlayTime());
    listenToLifecycle();
    everyFrame([this] { pollPointer(); });
}

void GameCore::setupGame() {
    const float scale = screenScale(stage().aspect());
    view.setScale(scale);
    hud().applyScreenScale(scale);
    for (const auto type : {PowerUpType::Destroy, PowerUpType::Swap, PowerUpType::Bomb, PowerUpType::Block2x})
        if (PowerUpOverlay* overlay = overlayOf(type))
            overlay->init(scale, grid);
}

void GameCore::tutorialSetup() {
    sounds().playGameOpenSfx();
    resetProgress();
    companions.tutorialManager->Setup();
    DailyQuestManager::instance().init(1);
    enableInputs();
}

void GameCore::resumeSavedGame() {
    // Reading the mute clears it, so it covers one start only.
    if (!std::exchange(uiGlobals().gameStartSoundMuted, false))
        sounds().playGameOpenSfx();
    isBoardInit = true;
    DailyQuestManager::instance().init(maxBlockExp_);
    hud().onSavedGameLoaded();
    checkNUpdateExpWindow(maxBlockExp_, false);
    completeCycleAfter(firstCycleAfterLoad);
}

void GameCore::startNewGame() {
    resetProgress();
    // Must be set before the question: the plain HUD answers within the call, and the answer
    // clears the flag. Set afterwards, it would stay on.
    waitingForNewBlockSelection = true;
    hud().onNewGameStart();
}

void GameCore::resetProgress() {
    window = SpawnWindow::forNewGame(winSize);
    mileStoneBlock = {};
    updateMaxBlockExp(1);
}

void GameCore::onNewBlockSelectionAtStartup(int exp) {
    waitingForNewBlockSelection = false;
    sounds().playGameOpenSfx();
    generateBlocks(exp);
    updateMaxBlockExp(exp);
    completeCycleAfter(firstCycleAfterFlyIn);
}

void GameCore::generateBlocks(int maxExp) {
    clearBoard();
    isFirstTimeRowAdded = true;
    maxBlockExp_ = maxExp;
    checkNUpdateExpWindow(maxExp, false);

    // From the top down, so that the last `flyIn` has the longest delay. Each one restarts the
    // view's clipping timer, and the last must outlast all the flights.
    for (int row = firstRows - 1; row >= 0; --row) {
        for (int col = 0; col < grid.size().cols; ++col) {
            const Cell cell{row, col};
            const int exp = cell == startBlockCell ? maxExp : getNewBlockValueExponent(0);
            view.flyIn(addBlock(cell, exp), flyInDelay(cell));
            // The chosen exponent need not be the highest if a drawn one exceeds it.
            maxBlockExp_ = std::max(maxBlockExp_, exp);
        }
    }
    view.blockInputFor(flyInSeconds);
    steps.after(flyInSeconds, [this] { isBoardInit = true; });
    updateMaxBlockExp(maxBlockExp_);
    updateCrownOnBlocks();
}

// The list follows `BoardSize::indexOf`, row by row from the bottom: with five columns, index 7 is
// row 1, column 2. A 0 leaves the cell empty, as does a list that is too short; surplus entries
// are ignored.
void GameCore::generateBoard(const std::vector<int>& blocksList) {
    clearBoard();
    for (const Cell cell : grid.size())
        if (const size_t index = grid.size().indexOf(cell); index < blocksList.size() && blocksList[index] != 0)
            addBlock(cell, blocksList[index]);
}

void GameCore::clearBoard() {
    // Comes first, because a pending step may hold a reference to a block that is about to go back
    // to the pool.
    steps.cancelTasks();
    // Asks the view and not the grid, since a held block is in no cell.
    for (Block* block : view.blocksInUse())
        returnBlockToPool(*block);
    mergeCheckPendingBlocks.clear();
    mergeEffectedColList.clear();
    runningMerges = 0;
    newRowAdded = false;
    milestoneDialogPending.reset();
    secondLastExpDuPending.reset();
}

Block& GameCore::addBlock(Cell cell, int exp) {
    Block& block = view.getBlockFromPool(cell, exp);
    grid.put(block, cell);
    return block;
}

void GameCore::returnBlockToPool(Block& block) {
    // The hand must let go first, or it would go on dragging a pooled block. A drop that was
    // waiting for merges to finish lapses with it.
    if (&block == selectedBlock()) {
        held.reset();
        isMouseUpPending = false;
    }
    grid.remove(block);
    view.returnBlockToPool(block);
}

void GameCore::updateMaxBlockExp(int exp) {
    maxBlockExp_ = exp;
    guarded([&] { hud().onMaxBlockExpUpdate(exp); });
}

void GameCore::disableInputs() {
    inputsEnabled_ = false;
    EventBusManager::publishEvent(EvtType::OnInputsDisabled);
    inputFailSafe.cancel();
    // Turns the inputs on again if nothing else does within four seconds. Each call to
    // `disableInputs` starts the wait afresh.
    inputFailSafe = after(inputFailSafeSeconds, [this] { enableInputs(); });
}

void GameCore::enableInputs() {
    inputsEnabled_ = true;
    inputFailSafe.cancel();
    EventBusManager::publishEvent(EvtType::OnInputsEnabled);
}

bool GameCore::isTutorialRunning() const {
    return companions.tutorialManager && companions.tutorialManager->isRunning();
}

Block& GameCore::tut_generateBlockAt(Cell cell, int exp) {
    // The old block leaves first, so that the cell is free and the block does not stay on screen
    // outside the grid.
    if (Block* previous = grid.at(cell))
        returnBlockToPool(*previous);
    return addBlock(cell, exp);
}

void GameCore::onTutotrialFinish() {
    if (const size_t count = view.blocksInUse().size(); count > 0)
        log::error("count: {}", count);
    clearBoard();
    isBoardInit = false;
}

Routine GameCore::countPlayTime() {
    while (true) {
        lastTime = now();
        co_await seconds(1);
        // Adds the measured time, as the wait may last longer than a second. A clock that was set
        // back adds nothing.
        if (!gameOver_ && !platform::Lifecycle::instance().inBackground())
            time += std::max(0.0, (now() - lastTime).totalSeconds());
    }
}

void GameCore::listenToLifecycle() {
    auto& lifecycle = platform::Lifecycle::instance();
    lifecycle.onPause.connect({this, [this] { saveGame(false); }});
    // Moves the starting point to the moment of return, so that the time away is not counted as
    // play.
    lifecycle.onResume.connect({this, [this] { lastTime = now(); }});
    lifecycle.onQuit.connect({this, [this] {
                                  if (gameOver_ && belongsToProfile())
                                      endSavedGame();
                                  else
                                      saveGame(false);
                              }});
}

// The quests count its last merges, which no saved board holds: they go with the board's end.
void GameCore::endSavedGame() {
    // The quest data goes first: if storing it throws, the saved game has not yet been deleted.
    app().tryStore([] {
        DailyQuestManager::instance().saveDailyQuestData();
        app().deleteSavedGame();
    });
}

bool GameCore::MadeBlock::exists() const {
    // Blocks are pooled and change value in merges, so the pointer alone does not show that this
    // is still the block that was made. The exponent must match too.
    return view && view->ValueExp == exp;
}

} // namespace zentiq
