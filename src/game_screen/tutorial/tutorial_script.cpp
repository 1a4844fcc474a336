/*
 * Holds the tutorial as data: for each state, the words, the blocks to lay out, the move to show
 * and the state that follows. stepOf() finds the entry for a state, and newBlockExp() supplies
 * fixed exponents for new blocks, so that the scripted moves meet the same board each time.
 */
#include "game_screen/tutorial/tutorial_script.h"

#include <algorithm>

namespace zentiq {
namespace {

constexpr double singleCellTime = 0.3;
constexpr std::array expListStep4{4, 5, 1, 3, 1, 1, 2, 3};
constexpr std::array expListStep5{1, 2, 3, 1, 2, 3, 4, 1};

// The states run Step0, Step2, Step3, Step4 and then Phase1Finished. In Step2 the moved block of
// exponent 1 lands on another 1 at row 1, column 2, which has a 2 on three sides. Step3 and Step4
// list no blocks and rely on what is already on the board.
const std::array<TutorialStep, 4> steps{{
    {.state = TutorialState::Step0,
     .next = TutorialState::Step2,
     .texts = {"开始吧!  ", "Let's begin!", "合并相同数字", "Drag equal numbers together"},
     .blocks = {{{0, 1}, 1}, {{0, 3}, 1}},
     .start = {0, 1},
     .path = {{{0, 3}, 3 * singleCellTime}}},
    {.state = TutorialState::Step2,
     .next = TutorialState::Step3,
     .texts = {"好! ", "Good!", " 移动合并 ", "Move it around to start a chain"},
     .blocks = {{{1, 1}, 2},
                {{0, 2}, 2},
                {{1, 2}, 1},
                {{2, 2}, 2},
                {{0, 4}, 1},
                {{0, 0}, 16},
                {{1, 0}, 15},
                {{2, 0}, 14},
                {{0, 1}, 13},
                {{2, 1}, 12}},
     .start = {0, 4},
     .path = {{{0, 3}, 2 * singleCellTime}, {{1, 3}, singleCellTime}, {{1, 2}, singleCellTime}},
     .allowedDrop = Cell{1, 2}},
    {.state = TutorialState::Step3,
     .next = TutorialState::Step4,
     .texts = {"Move", "", "移动未合并,将添加新行           ", "A move without a merge adds a new row"},
     .start = {2, 1},
     .path = {{{2, 2}, 2 * singleCellTime}, {{1, 2}, 2 * singleCellTime}},
     .allowedDrop = Cell{1, 2}},
    {.state = TutorialState::Step4,
     .next = TutorialState::Phase1Finished,
     .texts = {"游戏规则  ", "The rule", "游戏结束\n没有更多的空间用于新线路.           ",
               "The game ends when no new row fits"},
     .start = {3, 0},
     .path = {{{3, 1}, 2 * singleCellTime}},
     .allowedDrop = Cell{3, 1}},
}};

} // namespace

// Null means that the state has no step. The pointer leads into a constant table, so callers may
// keep it.
const TutorialStep* TutorialScript::stepOf(TutorialState state) {
    const auto step = std::ranges::find(steps, state, &TutorialStep::state);
    return step == steps.end() ? nullptr : &*step;
}

// Outside the script the answer is 1. Columns wrap around the eight entries: in Step4, column 9
// reads entry 9 % 8 = 1, which is 2.
int TutorialScript::newBlockExp(TutorialState state, int col) {
    if (state >= TutorialState::Phase1Finished)
        return 1;
    const auto& byColumn = state == TutorialState::Step4 ? expListStep5 : expListStep4;
    return byColumn[col % byColumn.size()];
}

} // namespace zentiq
