/*
 * Covers changes to the board that do not come from an ordinary drag: power-ups, the on-board
 * double-up and developer overrides, followed by the spawn window, the weighted draw and the board
 * geometry on their own. The power-up tests open a power-up, change blocks the way its overlay
 * would, and then report it closed with a flag telling whether it was used. Falling and merging
 * happen after that, so results are read once `settle` has returned. Boards are written as columns
 * from the bottom up.
 */
#include "app/globals.h"
#include "core/board_test.h"
#include "core/complexity_manager.h"
#include "drive/board_audit.h"

#include <gmock/gmock.h>

namespace zentiq {
namespace {

// Takes the place of the real overlays and merely notes what the board sends it. The recorded
// blocks and the grid are borrowed pointers and count on the board staying alive.
struct RecordingOverlay : PowerUpOverlay {
    void init(float, BlockGrid& blockMatrix) override { grid = &blockMatrix; }
    void activatePowerUpScreen() override { ++openings; }
    void onBlockClick(Block& block) override { tapped.push_back(&block); }

    BlockGrid* grid = nullptr;
    int openings = 0;
    std::vector<Block*> tapped;
};

class BoardPowerUpTest : public BoardTest {
protected:
    // One overlay fills four companion slots, so `openings` and `tapped` add up over those
    // power-ups.
    BoardPowerUpTest() { companions = {&hud, nullptr, &overlay, &overlay, &overlay, &overlay}; }

    void tap(BoardPoint point) {
        pointer.press(point);
        pointer.release();
    }

    RecordingOverlay overlay;
};

TEST_F(BoardPowerUpTest, OpenOverlayGetsTheTapsAndKeepsDragsAndOtherPowerUpsOut) {
    deal({{1}, {1}});
    gameCore().onPowerUpSwapClick();
    gameCore().onPowerUpDestroyClick();
    // Without an open overlay this drag would bring two equal blocks together. It must neither
    // merge them nor count as a tap, which is why `tapped` holds just the block from the next
    // line.
    play({{0, 0}, {0, 1}});
    tap({0, 1});
    EXPECT_EQ(overlay.openings, 1);
    EXPECT_EQ(overlay.tapped, std::vector{&blockAt({0, 1})});

    // Closed without use: the board stays as dealt and no power-up is reported as spent.
    gameCore().onPowerUpSwapClosed(false, overlay.tapped);
    EXPECT_EQ(columns(), (Columns{{1}, {1}}));
    EXPECT_TRUE(hud.reports.empty());
}

TEST_F(BoardPowerUpTest, SwappedBlocksMergeWhereTheyLand) {
    deal({{2, 1}, {1, 2}, {8, 9, 8}});
    gameCore().onPowerUpSwapClick();
    tap({0, 0});
    tap({0, 1});
    // The recording overlay does not swap anything itself, so the test does it on the grid
    // received in `init`. Exchanging the bottom 2 and 1 gives the columns 1,1 and 2,2, which then
    // merge to 2 and 3.
    overlay.grid->exchange(*overlay.tapped.at(0), *overlay.tapped.at(1));
    gameCore().onPowerUpSwapClosed(true, overlay.tapped);
    settle();
    EXPECT_EQ(columns(), (Columns{{2}, {3}, {8, 9, 8}}));
    EXPECT_EQ(hud.reports.front(), "swap");
}

TEST_F(BoardPowerUpTest, HammerLiftsAGameOverAndBackingOutDoesNot) {
    // The size has to be set before `deal`, which lays out its cells by it.
    setBoardSize({3, 2});
    // Full, with no equal neighbours in any direction, so the game is over on loading. Backing out
    // of the hammer finds the same board and reports it a second time.
    deal({{1, 2, 1}, {2, 5, 6}});
    gameCore().onPowerUpDestroyClick();
    gameCore().onPowerUpDestroyClosed(false);
    EXPECT_EQ(hud.reports, (Reports{"game over", "game over"}));

    gameCore().onPowerUpDestroyClick();
    gameCore().returnBlockToPool(blockAt({1, 0}));
    gameCore().onPowerUpDestroyClosed(true);
    // The game over is lifted on closing, before the blocks have moved. The two 1s then meet and
    // become 2, which leaves a 2 beside a 2 and so a move for the player.
    EXPECT_FALSE(gameCore().gameOver());
    settle();
    EXPECT_EQ(columns(), (Columns{{2}, {2, 5, 6}}));
    EXPECT_FALSE(gameCore().gameOver());
}

TEST_F(BoardPowerUpTest, BoardClosesUpAMomentAfterABomb) {
    deal({{1, 2, 3, 1}, {8, 9, 8}});
    gameCore().onPowerUpBombClick();
    for (const int row : {1, 2})
        gameCore().returnBlockToPool(blockAt({row, 0}));
    gameCore().onPowerUpBombClosed(true);
    wait(0.15);
    // Rows 1 and 2 are still empty at this point. Later the upper 1 drops onto the lower one and
    // they merge to 2.
    EXPECT_TRUE(gameCore().blockMatrix().hasHole(0));
    settle();
    EXPECT_EQ(columns(), (Columns{{2}, {8, 9, 8}}));
    EXPECT_EQ(hud.reports, (Reports{"bomb", "merged 1 to 2"}));
}

TEST_F(BoardPowerUpTest, Block2xRaisesNoMilestoneAndLeavesTheWindow) {
    deal({{10}, {8, 9, 8}}, 10);
    gameCore().onPowerUpBlock2xClick();
    blockAt({0, 0}).SetValue(11, false);
    gameCore().onPowerUpBlock2xClosed(true, &blockAt({0, 0}));
    settle();
    EXPECT_EQ(gameCore().maxBlockExp(), 11);
    // A new 11 reached by other means would move this window to 2..7, as `SpawnWindowTest` shows.
    // Here just the highest exponent rises.
    EXPECT_EQ(gameCore().spawnWindow(), (SpawnWindow{1, 6}));
    EXPECT_EQ(hud.reports, Reports{"2x"});
}

// Doubling 3 in 3,4 gives 4,4 and then 5. Doubling the middle of 4,3,4 gives three 4s, which go up
// two steps to 6 in one merge, hence the count of 1.
TEST_F(BoardPowerUpTest, DoubledBlockMergesWithItsEqualsAboveAndBelow) {
    const struct {
        Columns board;
        Cell doubled;
        Columns after;
        const char* merged;
    } cases[] = {
        {{{3, 4}, {8, 9, 8}}, {0, 0}, {{5}, {8, 9, 8}}, "merged 1 to 5"},
        {{{4, 3, 4}, {8, 9, 8}}, {1, 0}, {{6}, {8, 9, 8}}, "merged 1 to 6"},
        // A cascade looks only up and down.
        {{{3}, {4}, {8, 9, 8}}, {0, 0}, {{4}, {4}, {8, 9, 8}}, nullptr},
    };
    for (const auto& [board, doubled, after, merged] : cases) {
        deal(board);
        // Drops what loading the board reported, so that the comparison sees just the power-up and
        // its merge.
        hud.reports.clear();
        gameCore().onPowerUpBlock2xClick();
        Block& block = blockAt(doubled);
        block.SetValue(block.ValueExp + 1, false);
        gameCore().onPowerUpBlock2xClosed(true, &block);
        settle();
        EXPECT_EQ(columns(), after) << "doubling " << board[doubled.col][doubled.row];
        EXPECT_EQ(hud.reports, merged ? (Reports{"2x", merged}) : (Reports{"2x"}));
        EXPECT_TRUE(gameCore().inputsEnabled());
    }
}

TEST_F(BoardPowerUpTest, ShuffleMovesOnlyTheBlocksThereAre) {
    using testing::SizeIs;
    deal({{1, 2, 3, 4}, {}, {5}, {8, 9, 8}});
    // A copy, so the shuffle cannot change it.
    const auto before = gameCore().blockMatrix().exponents();
    gameCore().onPowerUpShuffleClick();
    settle();
    EXPECT_NE(gameCore().blockMatrix().exponents(), before);
    EXPECT_TRUE(std::ranges::is_permutation(gameCore().blockMatrix().exponents(), before));
    // The column heights stay 4, 0, 1 and 3: blocks trade places among occupied cells, and the
    // empty column stays empty.
    EXPECT_THAT(columns(), testing::ElementsAre(SizeIs(4), SizeIs(0), SizeIs(1), SizeIs(3)));
    EXPECT_NO_THROW(BoardAudit().checkAtRest());
}

TEST_F(BoardPowerUpTest, OnBoardDoubleUpTakesTheBlockBesideMostOfItsNextKind) {
    deal({{10, 11}, {3}, {11}, {10}, {11}}, 10);
    EXPECT_EQ(gameCore().getTargetBlockFromBoard(7), nullptr);
    // The 10 in column 3 has an 11 on both sides, the one in column 0 just a single 11 above it.
    // The three 11s have no 12 near them and tie, so the lowest and then leftmost one wins.
    ASSERT_EQ(gameCore().getTargetBlockFromBoard(10), &blockAt({0, 3}));
    EXPECT_EQ(gameCore().getTargetBlockFromBoard(11), &blockAt({0, 2})) << "a tie goes to the lowest row first";

    // Its new equals stand beside it, where only the player's hand merges.
    gameCore().onBlockDoubleUpOnBoard(blockAt({0, 3}));
    EXPECT_FALSE(gameCore().inputsEnabled());
    settle();
    EXPECT_EQ(blockAt({0, 3}).Value, 2048);
    EXPECT_EQ(hud.score, 2048);
    // The new 11 moves the window from 1..6 to 2..7: 1 drops out and 7 comes in.
    EXPECT_EQ(hud.reports, Reports{"window -1 +7"});
    EXPECT_NO_THROW(BoardAudit().checkAtRest());
}

// Same rule as for the 2x power-up: 10,11 becomes 11,11 and then 12, while 11,10,11 becomes three
// 11s and then 13.
TEST_F(BoardPowerUpTest, OnBoardDoubleUpMergesWithItsEqualsAboveAndBelow) {
    const struct {
        Columns board;
        Cell doubled;
        Columns after;
    } cases[] = {
        {{{10, 11}, {3, 4, 3}}, {0, 0}, {{12}, {3, 4, 3}}},
        {{{11, 10, 11}, {3, 4, 3}}, {1, 0}, {{13}, {3, 4, 3}}},
    };
    for (const auto& [board, doubled, after] : cases) {
        deal(board, 11);
        gameCore().onBlockDoubleUpOnBoard(blockAt(doubled));
        settle();
        EXPECT_EQ(columns(), after) << "doubling " << board[doubled.col][doubled.row];
        EXPECT_TRUE(gameCore().inputsEnabled());
        EXPECT_NO_THROW(BoardAudit().checkAtRest());
    }
}

using BoardOverridesTest = BoardTest;

TEST_F(BoardOverridesTest, ForcedBlocksReplaceTheBoardAndRepeat) {
    deal({{8, 9, 8}});
    // A number out of range refuses the whole text and leaves the board alone.
    EXPECT_FALSE(gameCore().onNewDevBlockExpsEntered("7,609"));
    EXPECT_FALSE(gameCore().onNewDevBlockExpsEntered("-1"));
    EXPECT_EQ(columns(), (Columns{{8, 9, 8}}));

    // The "x" and the 0 are skipped, which leaves 7,8 to be repeated over the five columns.
    EXPECT_TRUE(gameCore().onNewDevBlockExpsEntered("7, x,0, 8"));
    settle();
    EXPECT_EQ(columns(), (Columns{{7}, {8}, {7}, {8}, {7}}));
    // The 7 from column 0 lands on the 8 in column 1. No merge follows, so a new row pushes in
    // from below and carries the pattern on where the first row stopped: 8,7,8,7,8.
    play({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(columns(), (Columns{{8}, {7, 8, 7}, {8, 7}, {7, 8}, {8, 7}}));
}

TEST_F(BoardOverridesTest, BoardSizeIsForDevelopersAndMustBeShowable) {
    deal({{8, 9, 8}});
    for (const auto refused : {"-1,5", "5", "5,2", "99,99"})
        EXPECT_FALSE(gameCore().dev_onBoardSizeEntered(refused)) << refused;
    // The text gives columns first, while `BoardSize` gives rows first: "6,9" is nine rows of six.
    EXPECT_TRUE(gameCore().dev_onBoardSizeEntered("6,9"));
    wait(0);
    EXPECT_EQ(gameCore().blockMatrix().size(), (BoardSize{9, 6}));

    // Opened without forced blocks, the player is no developer and gets the normal size. The
    // second opening is a developer's again, but a stored width of -1 is unusable and also ends in
    // the normal size.
    openBoard();
    EXPECT_EQ(gameCore().blockMatrix().size(), (BoardSize{8, 5}));
    prefs().setInt("boardSize_w", -1);
    openBoard(rowBlocks);
    EXPECT_EQ(gameCore().blockMatrix().size(), (BoardSize{8, 5}));
}

// The window stays six wide and may move several steps at once: 20 takes 3..8 to 8..13. A lower
// block such as 17 does not bring it back. `follow` tells whether the window moved.
TEST(SpawnWindowTest, FollowsNewBlocksUpwardsOnly) {
    const struct {
        SpawnWindow before;
        int newExp;
        SpawnWindow after;
    } cases[] = {{{1, 6}, 10, {1, 6}}, {{1, 6}, 11, {2, 7}}, {{2, 7}, 13, {2, 7}},  {{2, 7}, 14, {3, 8}},
                 {{1, 6}, 15, {3, 8}}, {{3, 8}, 16, {4, 9}}, {{3, 8}, 20, {8, 13}}, {{8, 13}, 17, {8, 13}}};
    for (const auto& each : cases) {
        SpawnWindow window = each.before;
        EXPECT_EQ(window.follow(each.newExp, 6, SpawnWindow::defaultUpdateLimit), each.after != each.before);
        EXPECT_EQ(window, each.after) << each.newExp;
    }
}

TEST(ComplexityManagerTest, FavoursLowBlocksAndDampsARepeat) {
    const platform::Random random(1);
    ComplexityManager complexity;
    std::array<double, 6> afterLowest{};
    double total = 0;
    for (int draw = 0, last = -1; draw < 200'000; ++draw) {
        const int index = complexity.getWeightedRandomIdx();
        // `exchange` hands back the previous draw, so just the draws that directly follow index 0
        // are counted. The start value -1 keeps the first draw out.
        if (std::exchange(last, index) == 0) {
            ++afterLowest.at(index);
            ++total;
        }
    }
    // Expected shares right after index 0; they add up to 475. Another 0 should come in 50 / 475,
    // about 10.5 percent, and index 1 in 95 / 475, which is 20 percent.
    const std::array weights{50, 95, 90, 85, 80, 75};
    for (size_t index = 0; index < weights.size(); ++index)
        EXPECT_NEAR(afterLowest[index] / total, weights[index] / 475.0, 0.007) << index;
}

TEST(BoardGeometryTest, FitsWholeUnitBlocksAndScalesWithTheDisplay) {
    // Five columns of 155 span 775 and six of 129 span 774. Three of 220 span just 660, so a small
    // board does not grow to the same width.
    EXPECT_EQ(BoardGeometry({8, 5}).blockSize(), 155);
    EXPECT_EQ(BoardGeometry({8, 6}).blockSize(), 129);
    EXPECT_EQ(BoardGeometry({3, 3}).blockSize(), 220);
    // The scale jumps between 1.79 and 1.8 instead of growing evenly.
    EXPECT_FLOAT_EQ(screenScale(1.79f), 0.9f);
    EXPECT_NEAR(screenScale(1.8f), 1.03765, 1e-4);
}

} // namespace
} // namespace zentiq
