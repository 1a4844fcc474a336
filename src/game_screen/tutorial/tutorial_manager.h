#pragma once

#include "app/common.h"
#include "core/board_tutorial.h"
#include "engine/scene/node.h"
#include "game_screen/tutorial/tutorial_state.h"

namespace zentiq {

class GameCore;
class TutorialCard;
class TutorialHint;
class TutorialMask;
struct TutorialStep;

/// Walks a new player through `TutorialScript` on the real board, and then starts their first game.
/// It fills the canvas, in front of the board and the HUD.
class TutorialManager : public Node, public BoardTutorial {
public:
    /// After `onSkipped` play goes on with the board as it stands.
    TutorialManager(GameCore& core, Callback<> onSkipped);

    /// An interrupted tutorial starts again from its first step.
    TutorialState CurrentState();
    void setCurrentState(TutorialState state);

    bool isRunning() override { return CurrentState() < TutorialState::Phase1Finished; }
    void markFinished() override { setCurrentState(TutorialState::Finished); }
    void Setup() override;
    bool onMoveBlock(Block& block, Cell cell) override;
    void onMerge() override;
    int getBlockExp(int col) override;
    void updateBlockValue() override { lockBlocks(true); }

    void onMouseDownBlock();
    void onValidLaneMouseDown() { onMouseDownBlock(); }
    void onInvalidLaneMouseUp();

private:
    void build();
    void beginStep(const TutorialStep& step);
    void followPlayer(Cell start);
    void dropHint();
    void finish();
    void onBtnSkipClick();
    void clearBlocks();
    void lockBlocks(bool locked);

    GameCore& core;
    Callback<> onSkipped;
    TutorialState m_currentState = TutorialState::None;
    Task nextStep;
    Task following;
    bool isBlockHeld = false;

    // Made by the first `Setup`: most games never need them.
    TutorialMask* tutorialMask = nullptr;
    Node* tutorialCanvas = nullptr;
    TutorialHint* hint = nullptr;
    TutorialCard* card = nullptr;
    Node* btnSkip = nullptr;
};

} // namespace zentiq
