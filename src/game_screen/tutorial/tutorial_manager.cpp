/*
 * Runs the scripted tutorial on the live board. Setup() looks up the step for the current state
 * and beginStep() lays out its blocks, unlocks the one to move and shows the mask, hint and card.
 * A merge stores the next state and, after a pause, leads back to Setup(), until no step is left
 * and finish() starts the first real game. The state is kept in the preferences as well as in
 * memory, and Skip ends the sequence from any step.
 */
#include "game_screen/tutorial/tutorial_manager.h"

#include "app/app_manager.h"
#include "app/pref_keys.h"
#include "app/ui/kit/frames.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "game_screen/tutorial/tutorial_card.h"
#include "game_screen/tutorial/tutorial_hint.h"
#include "game_screen/tutorial/tutorial_mask.h"
#include "game_screen/tutorial/tutorial_script.h"
#include "online/analytics/analytics.h"

namespace zentiq {
namespace {

constexpr double secondsBetweenSteps = 1;
constexpr double firstGameDelay = 1.8;
constexpr double farewellSeconds = 2;
constexpr Vec2 holeMargin{10, 10};

// The begin event is logged as long as no state has been stored. A state short of Phase1Finished,
// such as Step3, becomes Step0, because later steps build on the board that earlier ones leave
// behind.
TutorialState loadState() {
    if (!prefs().has(PrefKeys::TutorialState))
        analytics().logEvent(StandardEvents::tutorialBegin);
    const auto stored = static_cast<TutorialState>(prefs().getInt(PrefKeys::TutorialState, 0));
    return stored < TutorialState::Phase1Finished ? TutorialState::Step0 : stored;
}

bool hasRoomForScript(BoardSize size) {
    return size.rows >= TutorialScript::space.rows && size.cols >= TutorialScript::space.cols;
}

} // namespace

TutorialManager::TutorialManager(GameCore& core, Callback<> onSkipped) : core(core), onSkipped(std::move(onSkipped)) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill, .floating = true};
}

// None means not loaded yet, so the preferences are read on first use and the cached value serves
// after that.
TutorialState TutorialManager::CurrentState() {
    if (m_currentState == TutorialState::None)
        m_currentState = loadState();
    return m_currentState;
}

void TutorialManager::setCurrentState(TutorialState state) {
    m_currentState = state;
    prefs().setInt(PrefKeys::TutorialState, static_cast<int>(state));
}

void TutorialManager::build() {
    const BoardGeometry& geometry = core.geometry();
    // The words stand just above the rows that the steps use.
    const float cardFoot = geometry.centreOf({TutorialScript::space.rows, 0}).y - geometry.blockSize() / 2;
    Node* overBoard = nullptr;
    add(ui::make<TutorialMask>().as(tutorialMask),
        ui::stack()
            .as(tutorialCanvas)
            .fill()
            .with(ui::stack().as(overBoard).with(ui::make<TutorialHint>(geometry).as(hint).floating(),
                                                 ui::stack()
                                                     .size(0)
                                                     .floating()
                                                     .at(0, cardFoot)
                                                     .with(ui::make<TutorialCard>().as(card).floating(Align::Bottom))),
                  ui::safeArea()
                      .padding(Gap::large, Gap::small)
                      .with(ui::button("Skip", ButtonColor::Violet, Sprite::icon("skip_next"))
                                .as(btnSkip)
                                .height(Metrics::touchTarget)
                                .anchor(Align::BottomRight)
                                .onClick("onBtnSkipClick", [this] { onBtnSkipClick(); }))));
    // Gives this layer the board's scale and position, so that the hint and the card can be placed
    // in the units of the board's geometry.
    overBoard->setScale(core.boardView().worldScale());
    overBoard->setWorldPosition(core.boardView().worldPosition());
}

// Runs at the start and again after each completed step. A board too small for the script goes
// straight to Phase1Finished and so to finish(). A stored Finished matches neither branch and
// nothing is begun.
void TutorialManager::Setup() {
    if (!tutorialCanvas)
        build();
    if (!hasRoomForScript(core.geometry().size()))
        setCurrentState(TutorialState::Phase1Finished);
    if (const TutorialStep* step = TutorialScript::stepOf(CurrentState()))
        beginStep(*step);
    else if (CurrentState() == TutorialState::Phase1Finished)
        finish();
}

void TutorialManager::beginStep(const TutorialStep& step) {
    // A step without blocks of its own goes on with the board as the previous step left it.
    if (!step.blocks.empty())
        clearBlocks();
    for (const auto& [cell, exp] : step.blocks)
        core.tut_generateBlockAt(cell, exp);

    // The order matters: everything is locked first, and then the block to be moved is released.
    // Locking later would freeze that one too.
    lockBlocks(true);
    if (Block* block = core.blockMatrix().at(step.start)) {
        block->mouseEventEnable = true;
        hint->show(step, block->ValueExp);
        following = everyFrame([this, start = step.start] { followPlayer(start); });
    }
    const Rect board = core.boardView().worldRect();
    tutorialMask->Set(board.centre(), board.size() + holeMargin, false);
    card->show(step.texts);
}

// The hand rests while the player drags, and returns if the block does.
void TutorialManager::followPlayer(Cell start) {
    const bool held = core.selectedBlock() != nullptr;
    // exchange() stores the new value and returns the old one, so the code below runs only in the
    // frame in which a block is picked up or let go.
    if (std::exchange(isBlockHeld, held) == held)
        return;
    if (held)
        onMouseDownBlock();
    else if (core.blockMatrix().at(start))
        onInvalidLaneMouseUp();
    else
        dropHint();
}

// Ends the per-frame watch together with the hint; otherwise the next release could act on a step
// that is already done.
void TutorialManager::dropHint() {
    following.cancel();
    hint->hide();
}

// The board is emptied at once, the new game starts after 1.8 s, and the farewell stays until 2 s,
// so the two overlap for a moment.
void TutorialManager::finish() {
    clearBlocks();
    btnSkip->setActive(false);
    tutorialMask->Hide();
    after(firstGameDelay, [this] { core.startNewGame(); });
    core.onTutotrialFinish();
    analytics().logEvent(StandardEvents::tutorialComplete);
    attribution().sendEvent("af_tutorial_completion", {});
    card->show(TutorialScript::farewell);
    after(farewellSeconds, [this] { tutorialCanvas->setActive(false); });
}

// Accepts just the cell the current step names. A state without a step accepts none.
bool TutorialManager::onMoveBlock(Block&, Cell cell) {
    const TutorialStep* step = TutorialScript::stepOf(CurrentState());
    return step && step->allowedDrop == cell;
}

void TutorialManager::onMerge() {
    const TutorialStep* step = TutorialScript::stepOf(CurrentState());
    // One move can set off several merges. While the next step is pending the further ones are
    // ignored, or a chain would skip steps.
    if (!step || nextStep.running())
        return;
    dropHint();
    setCurrentState(step->next);
    // After the last move there is nothing left to skip.
    btnSkip->setActive(isRunning());
    tutorialMask->HideCutout();
    card->fadeOut();
    // The pause lasts as long as the card's fade and the opening of the mask's hole, 1 s each.
    nextStep = after(secondsBetweenSteps, [this] { Setup(); });
}

int TutorialManager::getBlockExp(int col) {
    return TutorialScript::newBlockExp(CurrentState(), col);
}

void TutorialManager::onMouseDownBlock() {
    // The hint does not exist before the first Setup().
    if (hint)
        hint->stopHand();
}

void TutorialManager::onInvalidLaneMouseUp() {
    if (hint)
        hint->startHand();
}

// The pending step must be cancelled: its Setup() would find Phase1Finished and run finish(),
// which clears the board the player is meant to go on with. The blocks are unlocked for the same
// reason.
void TutorialManager::onBtnSkipClick() {
    playClick();
    setCurrentState(TutorialState::Phase1Finished);
    nextStep.cancel();
    dropHint();
    lockBlocks(false);
    tutorialMask->Hide();
    tutorialCanvas->setActive(false);
    onSkipped();
    app().logAnalyticsEvents("Tutorial_Skip", true);
}

void TutorialManager::clearBlocks() {
    for (Block* block : core.blockMatrix().blocks())
        core.returnBlockToPool(*block);
}

void TutorialManager::lockBlocks(bool locked) {
    for (Block* block : core.blockMatrix().blocks())
        block->mouseEventEnable = !locked;
}

} // namespace zentiq
