/*
 * Plays turns on a real board with a scripted pointer and compares the columns, score and reports
 * that result. Most tests deal a position, press, drag and release along a path, let the board
 * settle, and only then read it. Blocks are written as exponents, so two 1s merge into a 2.
 * Dialogs are answered by calling the game core directly, which lets a test look at the board
 * between a report and what follows it. The last tests hand whole games to a seeded player and
 * hold the score against an audit's own sum.
 */
#include "app/globals.h"
#include "core/board_test.h"
#include "core/board_tutorial.h"
#include "core/board_view.h"
#include "drive/board_player.h"
#include "game_screen/blocks/board_tile.h"

#include <map>

namespace zentiq {
namespace {

using TurnTest = BoardTest;

// Most boards keep a pair of 8s apart, or a row would come by itself once nothing else matches.
TEST_F(TurnTest, PointerPathsOnSmallBoards) {
    // Rows that enter from below are recognisable here by exponents from 31 up, numbered from left
    // to right over the columns that have room. With the third of five columns full, the others
    // get 31, 32, 33 and 34, and the full one is skipped in the count.
    const struct {
        const char* name;
        // Columns from left to right, each from the bottom up: {{1}, {}, {8, 9}} has a 1 in the
        // first column, nothing in the second, and a 9 on an 8 in the third. Empty columns at the
        // right end may be left out.
        Columns before;
        // Points are {row, column}, with row 0 at the bottom. The first is where the pointer goes
        // down, the last where it lets go. Whole numbers are the middles of cells, so a row of
        // -0.56 is just past the lower edge of the bottom tiles.
        std::vector<BoardPoint> path;
        Columns after;
        // A merge scores two to the power of the block it makes: 1 and 1 give 4. Three equal
        // blocks merge at once and rise two steps, so 2, 2, 2 becomes a 4 for 16, not a 3 and then
        // more. Four 31s make two 32s and then a 33, which is 2^32 + 2^32 + 2^33 = 2^34.
        mpz_class score;
    } cases[] = {
        {"touching an equal block merges into it", {{1}, {1}, {8, 9, 8}}, {{0, 0}, {0, 1}}, {{}, {2}, {8, 9, 8}}, 4},
        {"a drop onto an equal block merges and brings no row",
         {{1}, {}, {1}, {8, 9, 8}},
         {{0, 0}, {4, 0}, {4, 2}},
         {{}, {}, {2}, {8, 9, 8}},
         4},
        {"a move without a merge brings a row",
         {{1}, {}, {8, 9, 8}},
         {{0, 0}, {0, 1}},
         {{31}, {32, 1}, {33, 8, 9, 8}, {34}, {35}},
         0},
        {"a full column gets no new block",
         {{1}, {}, {1, 2, 3, 4, 1, 2, 3, 4}},
         {{0, 0}, {0, 1}},
         {{31}, {32, 1}, {1, 2, 3, 4, 1, 2, 3, 4}, {33}, {34}},
         0},
        {"a block put back costs nothing", {{1}, {8, 9, 8}}, {{0, 0}, {5, 0}}, {{1}, {8, 9, 8}}, 0},
        {"an unequal block is a wall", {{1}, {8, 9, 8}}, {{0, 0}, {0, 1.2f}}, {{1}, {8, 9, 8}}, 0},
        {"a block slides up a wall and over it",
         {{1}, {8, 9, 8}},
         {{0, 0}, {0, 1}, {3, 1}},
         {{31}, {32, 8, 9, 8, 1}, {33}, {34}, {35}},
         0},
        {"off the board the block follows along its row",
         {{1}, {}, {}, {8, 9, 8}, {1}},
         {{0, 0}, {5, 0}, {5, 7}},
         {{}, {}, {}, {8, 9, 8}, {2}},
         4},
        {"just below the tiles the block still follows along its row",
         {{1}, {}, {}, {1}, {8, 9, 8}},
         {{0, 0}, {-0.56f, 0}, {-0.56f, 3}},
         {{}, {}, {}, {2}, {8, 9, 8}},
         4},
        {"just above the tiles the block can still be dropped",
         {{1}, {}, {8, 9, 8}, {1}},
         {{0, 0}, {7.56f, 0}, {7.56f, 3}},
         {{}, {}, {8, 9, 8}, {2}},
         4},
        {"a boxed-in block stays", {{1, 2}, {8, 9, 8}}, {{0, 0}, {4, 0}, {4, 3}}, {{1, 2}, {8, 9, 8}}, 0},
        {"a boxed-in block is drawn into an equal neighbour",
         {{1, 8}, {1, 8, 9}},
         {{0, 0}, {0, 0.5f}},
         {{8}, {2, 8, 9}},
         4},
        {"a boxed-in block is drawn sideways whatever the pointer's height",
         {{1, 8}, {1, 8, 9}},
         {{0, 0}, {5, 0.5f}},
         {{8}, {2, 8, 9}},
         4},
        {"a boxed-in block is never drawn into an unequal neighbour",
         {{1, 8}, {2, 8, 9}},
         {{0, 0}, {0, 1}},
         {{1, 8}, {2, 8, 9}},
         0},
        {"merges cascade down the column",
         {{4, 3, 1}, {4, 3, 2, 1}, {8, 9, 8}},
         {{2, 0}, {3, 0}, {3, 1}},
         {{4, 3}, {5}, {8, 9, 8}},
         4 + 8 + 16 + 32},
        {"three in a column rise two steps, and the rest falls",
         {{5, 1}, {2, 1, 2, 8}, {8}},
         {{1, 0}, {1, 1}},
         {{5}, {4, 8}, {8}},
         4 + 16},
        {"four equal blocks in a column end as one two steps higher",
         {{31, 31, 31}, {1}, {}, {8, 9, 8}},
         {{0, 1}, {0, 2}},
         {{33}, {32}, {33, 1}, {34, 8, 9, 8}, {35}},
         mpz_class(1) << 34},
        {"a run that reaches the top row is tested by pairs",
         {{8, 9, 8, 9, 8, 9, 1}, {9, 8, 9, 8, 9, 2, 1, 2}},
         {{6, 0}, {6, 1}},
         {{8, 9, 8, 9, 8, 9}, {9, 8, 9, 8, 9, 2, 3}},
         4 + 8},
        {"stacked equal blocks that nothing has queued stay",
         {{1}, {1}, {8, 8}},
         {{0, 0}, {0, 1}},
         {{}, {2}, {8, 8}},
         4},
        {"the column closes behind the block, and a merge there saves the row",
         {{2, 1, 2}, {}, {}, {8, 9, 8}},
         {{1, 0}, {1, 2}},
         {{3}, {}, {1}, {8, 9, 8}},
         8},
        {"a new block merges with the one it lifts",
         {{1}, {}, {33, 8, 9, 8}},
         {{0, 0}, {0, 1}},
         {{31}, {32, 1}, {34, 8, 9, 8}, {34}, {35}},
         mpz_class(1) << 34},
        {"a row comes by itself when no two blocks are equal",
         {{1}, {1}},
         {{0, 0}, {0, 1}},
         {{31}, {32, 2}, {33}, {34}, {35}},
         4},
        {"infinity stays infinity, and scores double",
         {{608}, {608}, {8, 9, 8}},
         {{0, 0}, {0, 1}},
         {{}, {608}, {8, 9, 8}},
         mpz_class(1) << 609},
    };
    // One board serves all cases in turn. The expected scores are for a single play, so they hold
    // only if each deal also clears what the previous case left behind.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        deal(each.before);
        play(each.path);
        EXPECT_EQ(columns(), each.after);
        EXPECT_EQ(hud.score, each.score);
        // Equal columns do not prove that the board is consistent within, so a new audit looks at
        // it as well once nothing moves any more.
        EXPECT_NO_THROW(BoardAudit().checkAtRest());
    }
}

// However few frames a flick takes, it ends where a slow drag along the same line would.
TEST_F(TurnTest, FlickEndsLikeASlowDragAtAnyFrameRate) {
    // All cases start from the 1 at row 0 of the second column. A pointer that jumps three columns
    // in one frame must still have the block pass through the cells between: it may neither skip
    // the unequal 2 in the last column nor miss the equal 1 there.
    const struct {
        const char* name;
        Columns before;
        BoardPoint end;
        Columns after;
    } cases[] = {
        {"across a gap", {{8, 9, 8}, {1}, {}, {}, {1}}, {0, 4}, {{8, 9, 8}, {}, {}, {}, {2}}},
        {"across a gap and beyond the board", {{8, 9, 8}, {1}, {}, {}, {1}}, {0, 7}, {{8, 9, 8}, {}, {}, {}, {2}}},
        {"across a gap to an unequal block",
         {{8, 9, 8}, {1}, {}, {}, {2}},
         {0, 4},
         {{31, 8, 9, 8}, {32}, {33}, {34, 1}, {35, 2}}},
    };
    for (const auto& [name, before, end, after] : cases) {
        // One frame is the harshest case, with the whole distance in a single step. The last count
        // is the pointer's usual number, which ties the flick to the drags of the other tests.
        for (const int frames : {1, 2, 5, BoardPointer::framesPerMove}) {
            SCOPED_TRACE(fmt::format("{} in {} frames", name, frames));
            deal(before);
            pointer.press({0, 1});
            pointer.move(end, frames);
            pointer.release();
            settle();
            EXPECT_EQ(columns(), after);
        }
    }
}

// Taking the 1 from under the 2 makes its column close at the drop, while the move itself has
// already earned a row. Both must lead to the same single row: a second one would put two new
// blocks under the 2.
TEST_F(TurnTest, ColumnThatClosesAtTheDropBringsNoSecondRow) {
    deal({{8, 9, 8}});
    // The list runs row by row from the bottom, five cells to a row, so the 1 at index 0 is in the
    // corner and the 2 at index 5 is right above it.
    gameCore().generateBoard({1, 0, 0, 0, 0, 2});
    play({{0, 0}, {-1, 0}, {-1, 2}});
    EXPECT_EQ(columns(), (Columns{{31, 2}, {32}, {33, 1}, {34}, {35}}));
}

// Lifting the 1 lets the 2s meet: they make a 3, which meets the 3 below and makes a 4. The block
// is let go over that same column while this goes on, and must land on the final 4, not on a cell
// that the cascade is about to empty.
TEST_F(TurnTest, ReleaseOverAMergingColumnWaitsForTheCascade) {
    deal({{3, 2, 1, 2}, {}, {8, 9, 8}});
    hold({{2, 0}, {2, 1}, {5, 1}, {5, 0}});
    pointer.release();
    wait(0.2);
    // Still held after 0.2 seconds although the pointer is up: the drop is put off, not lost.
    EXPECT_TRUE(gameCore().selectedBlock());

    settle();
    EXPECT_EQ(columns(), (Columns{{4, 1}, {}, {8, 9, 8}}));
}

// Two merges overlap: the column left behind goes 2 + 2 and 3 + 3 for 8 + 16, while the held 1
// meets the 1 in the third column for 4. Neither may cut the other short or take its score.
TEST_F(TurnTest, DragMergeDuringACascadeLeavesBothWhole) {
    deal({{3, 2, 1, 2}, {}, {8, 9, 1}, {8}});
    play({{2, 0}, {2, 1}, {2, 2}});
    EXPECT_EQ(columns(), (Columns{{4}, {}, {8, 9, 2}, {8}}));
    EXPECT_EQ(hud.score, 4 + 8 + 16);
}

// The last point is the corner between four tiles, so no cell is a clear target and the block goes
// back to its own column. The 3 has fallen into its old place by then, which leaves the top. The
// columns are read without settling, before a row could change them.
TEST_F(TurnTest, BlockLetGoBetweenTilesGoesOnTopOfItsClosedColumn) {
    deal({{1, 2, 3}, {}, {8, 9, 8}});
    hold({{1, 0}, {1, 1}, {4.5f, 1}, {4.5f, 1.5f}});
    pointer.release();
    EXPECT_EQ(columns(), (Columns{{1, 3, 2}, {}, {8, 9, 8}}));
}

// The cycle runs in stages, each waiting for its dialog: the merge to 11 reports a milestone,
// closing that reports the new spawn window, and only closing that one takes the 1s off the board.
// The 8s then meet and make a 9, and as no equal blocks are left a row comes.
TEST_F(TurnTest, OneReportEndsACycleAndTheOthersFollowItsDialog) {
    deal({{10}, {10}, {1, 8, 1, 8}}, 10);
    play({{0, 0}, {0, 1}});
    EXPECT_EQ(hud.reports, Reports{"milestone 11 goal 12"});
    EXPECT_TRUE(blockAt({0, 1}).hasCrown());

    gameCore().onMilestoneDialogPop(false);
    settle();
    EXPECT_EQ(hud.reports.back(), "window -1 +7");
    EXPECT_EQ(columns(), (Columns{{}, {11}, {1, 8, 1, 8}}));

    gameCore().onWinExpWinPop();
    settle();
    EXPECT_EQ(columns(), (Columns{{31}, {32, 11}, {33, 9}, {34}, {35}}));
    EXPECT_EQ(hud.reports.back(), "merged 2 to 9");
}

// The report depends on how the merged block compares with the highest so far. Reaching it is a
// milestone (8 + 8 gives 9 against 9), one step below it is the second last (15 against 16), and
// anything lower is a plain merge (14 against 15).
TEST_F(TurnTest, WhatAMergeReports) {
    const struct {
        int exp;
        int highest;
        const char* report;
    } cases[] = {{8, 9, "milestone 9 goal 10 with ad"},
                 {13, 15, "merged 1 to 14"},
                 {14, 16, "second last 15"},
                 {606, 607, "milestone 607 goal -1 with ad"}};
    for (const auto& each : cases) {
        deal({{each.exp}, {each.exp}, {2, 3, 2}}, each.highest);
        play({{0, 0}, {0, 1}});
        EXPECT_EQ(hud.reports, Reports{each.report});
    }
}

// Unlike a merge, the double-up is capped before it is scored.
TEST_F(TurnTest, TheMilestoneDoubleUpStopsAtTheTopBlock) {
    const mpz_class one = 1;
    // From 606 the merge makes 607 and the double-up 608. From 607 the merge already makes 608,
    // and the double-up has to stay there and add 2^608 again, not 2^609.
    for (const auto& [exp, doubled] : {std::pair{606, 608}, {607, 608}}) {
        SCOPED_TRACE(exp);
        deal({{exp}, {exp}, {2, 3, 2}}, exp);
        play({{0, 0}, {0, 1}});
        ASSERT_EQ(hud.reports.size(), 1u);
        // The score up to here includes the merge, so the difference taken later is the double-up
        // alone.
        const mpz_class merged = hud.score;

        gameCore().onMilestoneDialogPop(true);
        // Input is shut while the block doubles and must be open again once the board has settled,
        // or the player could not go on.
        EXPECT_FALSE(gameCore().inputsEnabled());
        settle();
        EXPECT_EQ(blockAt({0, 1}).ValueExp, doubled);
        EXPECT_EQ(hud.score - merged, one << doubled);
        EXPECT_EQ(gameCore().maxBlockExp(), doubled);
        EXPECT_TRUE(gameCore().inputsEnabled());
    }
}

// The doubled block can start a merge of its own: 15 becomes 16 under a 16, and the two make a 17.
TEST_F(TurnTest, TheSecondLastDoubleUpMergesWithTheTopBlockAboveIt) {
    deal({{14}, {14, 16}, {2, 3, 2}}, 16);
    play({{0, 0}, {0, 1}});
    ASSERT_EQ(hud.reports, Reports{"second last 15"});
    ASSERT_EQ(columns(), (Columns{{}, {15, 16}, {2, 3, 2}}));

    gameCore().onMilestoneDialogPop(true);
    settle();
    EXPECT_EQ(columns(), (Columns{{}, {17}, {2, 3, 2}}));
    EXPECT_TRUE(gameCore().inputsEnabled());
}

// One move makes two blocks worth a report: the 16 merges into a 17 next door, and the 15s it held
// apart close up into a 16.
TEST_F(TurnTest, MilestoneAndSecondLastKeepTheirOwnBlocks) {
    deal({{15, 16, 15}, {8, 16}, {9, 8, 9}}, 16, {4, 9});
    hold({{1, 0}, {1, 1}});
    pointer.release();
    settle();
    ASSERT_EQ(columns(), (Columns{{16}, {8, 17}, {9, 8, 9}}));

    gameCore().onMilestoneDialogPop(false);
    gameCore().onMilestoneDialogPop(false);
    EXPECT_EQ(hud.reports, (Reports{"milestone 17 goal 18", "window -4 +10", "second last 16"}));
    // Accepting now must double the 16 in the first column, which the last report is about, and
    // not the 17 of the milestone.
    gameCore().onMilestoneDialogPop(true);
    settle();
    EXPECT_EQ(columns(), (Columns{{17}, {8, 17}, {9, 8, 9}}));
}

// Three boards around the limit. The first is filled by the row with no equal neighbours, so it
// ends. The second keeps one free cell, since the full first column takes no new block. The third
// is full, but its 2s lie side by side.
TEST_F(TurnTest, GameEndsWhenTheBoardIsFullAndNoEqualBlocksTouch) {
    setBoardSize({3, 3});
    deal({{1, 2, 3}, {4, 5}, {1}});
    EXPECT_TRUE(hud.alertOutline);
    EXPECT_FALSE(uiGlobals().doPlayBoardFillAlertSound);
    play({{2, 0}, {2, 2}});
    EXPECT_EQ(hud.reports, Reports{"game over"});
    EXPECT_TRUE(uiGlobals().doPlayBoardFillAlertSound);

    deal({{1, 2, 3}, {4, 5}, {2}});
    play({{1, 1}, {1, 2}});
    EXPECT_EQ(columns(), (Columns{{1, 2, 3}, {31, 4}, {32, 2, 5}}));
    EXPECT_FALSE(gameCore().gameOver());

    deal({{1, 2, 3}, {4, 2, 6}, {7, 8, 9}});
    EXPECT_FALSE(gameCore().gameOver());
}

// Once no two blocks are equal a row comes even after a merge, and may fill the board. The next turn ends the game.
TEST_F(TurnTest, BoardBlockedByATurnThatMergedEndsWithTheNextTurn) {
    setBoardSize({3, 2});
    deal({{1, 5, 6}, {1, 7}});
    play({{0, 0}, {0, 0.7f}});
    EXPECT_EQ(columns(), (Columns{{31, 5, 6}, {32, 2, 7}}));
    EXPECT_FALSE(gameCore().gameOver());
    EXPECT_EQ(hud.reports, Reports{"merged 1 to 2"});

    // A nudge of 0.2 of a cell moves nothing, but it is a turn, and that is enough for the blocked
    // board to be noticed.
    play({{0, 0}, {0, 0.2f}});
    EXPECT_TRUE(gameCore().gameOver());
    EXPECT_EQ(hud.reports.back(), "game over");
}

TEST_F(TurnTest, BoardWarnsAsItFillsAndCrownsTheHighestFromNine) {
    setBoardSize({3, 3});
    // With nine cells the outline is off at five free cells and on from four down, while the sound
    // still waits at two and is due at one.
    const struct {
        Columns board;
        bool outline;
        bool alertSound;
    } cases[] = {{{{8, 9, 8}, {1}}, false, false},
                 {{{8, 9, 8}, {1, 2}}, true, false},
                 {{{8, 9, 8}, {1, 2, 3}, {4}}, true, false},
                 {{{8, 9, 8}, {1, 2, 3}, {4, 5}}, true, true}};
    for (const auto& each : cases) {
        deal(each.board);
        EXPECT_EQ(hud.alertOutline, each.outline) << gameCore().blockMatrix().freeCellCount();
        EXPECT_EQ(uiGlobals().doPlayBoardFillAlertSound, each.alertSound) << gameCore().blockMatrix().freeCellCount();
    }

    // The crown goes to the highest block from 9 on, and to each block that equals it: the 8 gets
    // none even when 8 is the highest, and both 9s get one.
    deal({{8, 9, 8}}, 8);
    EXPECT_FALSE(blockAt({0, 0}).hasCrown());
    deal({{8, 9, 8}, {9}}, 9);
    EXPECT_FALSE(blockAt({0, 0}).hasCrown());
    EXPECT_TRUE(blockAt({1, 0}).hasCrown() && blockAt({0, 1}).hasCrown());
}

TEST_F(TurnTest, NewGameDealsThreeRowsAroundTheStartBlock) {
    hud.startExp = 13;
    openBoard();
    // Pressed while the deal is still under way, when no block may be picked up.
    pointer.press({0, 2});
    EXPECT_FALSE(gameCore().selectedBlock());
    pointer.release();
    settle();

    EXPECT_EQ(gameCore().spawnWindow(), (SpawnWindow{2, 7}));
    for (const Cell cell : gameCore().blockMatrix().size()) {
        const int exp = gameCore().blockMatrix().expAt(cell);
        if (cell == Cell{0, 2})
            EXPECT_EQ(exp, 13);
        else
            EXPECT_TRUE(cell.row < 3 ? exp >= 2 && exp <= 7 : exp == 0) << exp;
    }
    EXPECT_TRUE(hud.reports.empty());
}

// Two columns have no third cell, so the start block is left out altogether. The three rows are
// dealt in full either way: 18 blocks and 6.
TEST_F(TurnTest, StartBlockIsTheThirdOfTheBottomRowIfThereIsOne) {
    hud.startExp = 13;
    for (const int cols : {6, 2}) {
        setBoardSize({8, cols});
        openBoard();
        settle();
        const BlockGrid& grid = gameCore().blockMatrix();
        EXPECT_EQ(grid.blocks().size(), 3u * cols);
        EXPECT_EQ(std::ranges::count(grid.exponents(), 13), cols > 2 ? 1 : 0) << cols;
        if (cols > 2) {
            EXPECT_EQ(grid.expAt({0, 2}), 13);
        }
    }
}

// Both widths are needed. Colouring by a running cell number would pass with five columns, but
// with six it would give each row the same pattern and so make stripes.
TEST_F(TurnTest, TilesMakeACheckerboardWhateverTheWidth) {
    const Color even = Color::bytes(36, 26, 60);
    const Color odd = Color::bytes(47, 35, 76);
    hud.startExp = 0;
    for (const int cols : {5, 6}) {
        setBoardSize({8, cols});
        openBoard();
        std::map<std::pair<int, int>, Color> tiles;
        gameCore().boardView().visit([&](Node& node) {
            if (const auto* tile = dynamic_cast<const BoardTile*>(&node))
                tiles[{tile->row, tile->col}] = tile->color();
        });
        ASSERT_EQ(tiles.size(), 8u * cols);
        for (const auto& [cell, color] : tiles)
            EXPECT_EQ(color, (cell.first + cell.second) % 2 ? odd : even) << cols << " columns";
    }
}

// The second call starts the four seconds again: 6.9 seconds after the first one input is still
// shut, and it opens 4 seconds after the second.
TEST_F(TurnTest, InputComesBackByItselfAfterFourSeconds) {
    deal({{8, 9, 8}});
    gameCore().disableInputs();
    wait(3);
    gameCore().disableInputs();
    wait(3.9);
    EXPECT_FALSE(gameCore().inputsEnabled());
    wait(0.2);
    EXPECT_TRUE(gameCore().inputsEnabled());
}

// A tutorial with one permitted move: the only block is a 9 in the corner, and it may be dropped
// in the third column of the bottom row and nowhere else. New rows are 1, 2, 3 and so on from the
// left.
struct OneStepTutorial : BoardTutorial {
    bool isRunning() override { return running; }
    void markFinished() override { running = false; }
    void Setup() override { gameCore().tut_generateBlockAt({0, 0}, 9); }
    bool onMoveBlock(Block&, Cell cell) override { return cell == Cell{0, 2}; }
    // Expected once for the permitted drop below, though the 9 merges with nothing there.
    void onMerge() override { ++stepsDone; }
    int getBlockExp(int col) override { return col + 1; }
    void updateBlockValue() override {}

    bool running = true;
    int stepsDone = 0;
};

TEST_F(TurnTest, TutorialDecidesDropsAndRows) {
    OneStepTutorial tutorial;
    companions.tutorialManager = &tutorial;
    openBoard();
    // A refused drop puts the block back and is no turn: no row comes and no step is counted.
    play({{0, 0}, {0, 1}});
    EXPECT_EQ(columns(), Columns{{9}});
    EXPECT_EQ(tutorial.stepsDone, 0);
    EXPECT_NO_THROW(BoardAudit().checkAtRest());

    play({{0, 0}, {0, 2}});
    EXPECT_EQ(columns(), (Columns{{1}, {2}, {3, 9}, {4}, {5}}));
    EXPECT_EQ(tutorial.stepsDone, 1);

    // The tutorial ends while a block is held. Letting go afterwards must not put that block on
    // the cleared board.
    hold({{0, 0}, {3, 0}});
    gameCore().onTutotrialFinish();
    pointer.release();
    EXPECT_EQ(columns(), Columns{});

    // With the demo marked as shown the board opens as a normal game, with three rows of five.
    prefs().setInt("DemoShown", 1);
    openBoard();
    EXPECT_EQ(gameCore().blockMatrix().blocks().size(), 15u);
}

TEST_F(TurnTest, AuditNoticesALostBlockAndItsHole) {
    deal({{8, 9, 8}});
    // Made before the block goes, so that it has the full board to compare the next frame with.
    BoardAudit audit;
    gameCore().returnBlockToPool(blockAt({1, 0}));
    EXPECT_THROW(audit.checkFrame(), BoardAudit::Violation);
    EXPECT_THROW(audit.checkAtRest(), BoardAudit::Violation);
}

// At a cycle's end the player's stored tally comes in whole, and a change of player drops it: neither is a merge.
TEST_F(TurnTest, AuditTakesTheTallyComingAndGoingForNoMerge) {
    deal({{8, 9, 8}});
    globals().userBlocksCollected.reset();
    BoardAudit audit;
    globals().userBlocksCollected = std::vector<BlocksCollected>{{.block = 3, .count = 500}};
    EXPECT_NO_THROW(audit.checkFrame());
    globals().userBlocksCollected.reset();
    EXPECT_NO_THROW(audit.checkFrame());

    // Sixty more blocks counted with no merge on the board to account for them, which is what the
    // audit has to catch.
    globals().intermediateBlocks.push_back({.block = 3, .count = 60});
    EXPECT_THROW(audit.checkFrame(), BoardAudit::Violation);
}

TEST_F(TurnTest, CycleEndTakesAwayAStrayViewButNotTheGridsOwn) {
    deal({{1}, {1}, {8, 9, 8}});
    Block& own = blockAt({1, 2});
    // Left over on a cell that is taken, and drawn before the block that is there.
    Block& stray = gameCore().boardView().getBlockFromPool({1, 2}, 5);
    stray.sendToBack();

    play({{0, 0}, {0, 1}});
    EXPECT_FALSE(stray.active());
    EXPECT_TRUE(own.active());
    // Compares the address, not the value: the view the grid held before must still be the one it
    // holds. The merge of the 1s brings no row, so its cell is the same as before.
    EXPECT_EQ(&blockAt({1, 2}), &own);
    EXPECT_NO_THROW(BoardAudit().checkAtRest());
}

// The first drop leaves one free cell, in the first column, and its row is still to come. Lifting
// the 4 opens a second cell, but that one is owed to the held block. The row may only add the 31,
// and the 4 then lands on top of the 3 and fills the board.
TEST_F(TurnTest, RowThatComesDuringADragLeavesACellForTheHeldBlock) {
    setBoardSize({3, 2});
    deal({{1, 2, 3}, {4, 1}});
    hold({{2, 0}, {2, 1}});
    pointer.release();
    // As when the end of an earlier cycle comes between a drop and its row.
    gameCore().enableInputs();
    pointer.press({0, 1});
    wait(1);
    pointer.release();
    settle();
    EXPECT_EQ(columns(), (Columns{{31, 1, 2}, {1, 3, 4}}));
    EXPECT_EQ(hud.reports, Reports{"game over"});
}

TEST_F(TurnTest, SeededPlayerBreaksNoRuleInWholeGames) {
    const struct {
        BoardSize size;
        int startExp;
        BoardPlayer::Style style;
    } games[] = {{{8, 5}, 1, {.skill = 0.5, .haste = 0.7}},
                 {{8, 5}, 15, {.skill = 0.6, .haste = 0.95}},
                 {{9, 6}, 10, {.skill = 0.4, .haste = 0.9}},
                 {{4, 3}, 10, {.skill = 0.7, .haste = 0.9}}};
    // Nobody is there to close a dialog in these games, and an open one would hold up the cycle.
    hud.answersDialogs = true;
    uint64_t seed = 0;
    for (const auto& game : games) {
        SCOPED_TRACE(++seed);
        setBoardSize(game.size);
        hud.startExp = game.startExp;
        openBoard();
        wait(5);
        // The player's audit adds up merges from its own start, so the score has to start from
        // zero at the same point, after the deal has settled.
        hud.score = 0;

        BoardPlayer player([this] { wait(0); }, seed, game.style);
        // The loop ends when the player has no move left. The limit turns a game that never ends
        // into a failure instead of a hang.
        for (int moves = 0; player.playMove(); ++moves)
            ASSERT_LT(moves, 5000) << "the game does not end";
        EXPECT_EQ(hud.score, player.audit().mergedValue());
        EXPECT_EQ(std::ranges::count(hud.reports, "game over"), 1);
    }
}

// Three rows fill the board, so most turns meet a full board and end in every way a game can end.
TEST_F(TurnTest, SeededPlayerEndsEveryGameOnATinyBoard) {
    hud.answersDialogs = true;
    setBoardSize({3, 2});
    // The seed is in the trace, so a failing game can be played again by itself.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        openBoard();
        wait(5);
        hud.score = 0;

        BoardPlayer player([this] { wait(0); }, seed, {.skill = 0.5, .haste = 0.8});
        for (int moves = 0; player.playMove(); ++moves)
            ASSERT_LT(moves, 5000) << "the game does not end";
        // Two independent sums must agree at the end of each game: what the game added to the
        // score, and what the audit saw merge.
        EXPECT_EQ(hud.score, player.audit().mergedValue());
        EXPECT_EQ(std::ranges::count(hud.reports, "game over"), 1);
    }
}

} // namespace
} // namespace zentiq
