/*
 * Plays the four lessons of the tutorial by dragging over board cells, and checks the stored
 * progress, the blocks and the logged events. Progress is a number in the preferences: -1 before
 * the first lesson ends, 10 once the tutorial is completed or skipped. The lessons must be played
 * in order, and after each one the board needs about two seconds before it takes the next drag.
 */
#include "app/globals.h"
#include "app/pref_keys.h"
#include "core/game_core.h"
#include "drive/board_probe.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using Way = std::vector<Cell>;
using testing::IsEmpty;
using testing::SizeIs;

const std::vector<Way> lessons{
    {{0, 1}, {0, 3}}, {{0, 4}, {0, 3}, {1, 3}, {1, 2}}, {{2, 1}, {2, 2}, {1, 2}}, {{3, 0}, {3, 1}}};

class Tutorial : public PlayTest {
protected:
    void begin() {
        startAtHome();
        tap("OnBtnPlayClick");
        wait(1.2);
    }

    // The way needs at least one cell: the pointer goes down on the first, moves through the rest
    // in order and is released on the last.
    void drag(const Way& way) {
        driver().pointerDown(cellOnCanvas(way[0].row, way[0].col));
        for (size_t i = 1; i < way.size(); ++i)
            driver().pointerMove(cellOnCanvas(way[i].row, way[i].col));
        driver().pointerUp();
    }

    /// Plays the lesson, and returns as its end is stored.
    void pass(const Way& lesson) {
        // The old value is read before the drag, so the wait ends on whatever number the lesson
        // stores. A drag that stores nothing new would never meet the condition.
        const int before = stored();
        drag(lesson);
        waitUntil([&] { return stored() != before; });
    }

    void passLessons(size_t count) {
        for (size_t i = 0; i < count; ++i) {
            pass(lessons[i]);
            // pass() returns while the change to the next lesson is still running, and a drag made
            // too early would miss it.
            wait(2.2);
        }
    }

    static int stored() { return prefs().getInt(PrefKeys::TutorialState, -1); }
    static std::vector<int> board() { return gameCore().blockMatrix().exponents(); }
    static size_t blockCount() { return gameCore().blockMatrix().blocks().size(); }
};

TEST_F(Tutorial, PlayedToItsEndLeadsIntoANewGame) {
    begin();
    EXPECT_THAT(events("tutorial_begin"), SizeIs(1));
    EXPECT_EQ(stored(), -1);
    EXPECT_TRUE(shows("合并相同数字"));

    passLessons(3);
    EXPECT_EQ(stored(), 4);
    const auto taught = board();
    EXPECT_THAT(std::vector(taught.begin(), taught.begin() + 10), testing::ElementsAre(4, 5, 1, 3, 1, 16, 13, 4, 0, 0));
    pass(lessons[3]);
    EXPECT_EQ(stored(), 10);
    EXPECT_EQ(gameCore().blockMatrix().expAt({0, 2}), 3);
    EXPECT_FALSE(canTap("onBtnSkipClick"));

    // The finished board is cleared first and the new one dealt later: 2.5 s after the last lesson
    // there are no blocks, and 2 s after that there are 15.
    wait(2.5);
    EXPECT_EQ(blockCount(), 0u);
    EXPECT_TRUE(shows("Excellent!"));
    wait(2);
    EXPECT_EQ(blockCount(), 15u);
    EXPECT_FALSE(shows("Excellent!"));
    EXPECT_THAT(events("tutorial_complete"), SizeIs(1));
    EXPECT_THAT(events("af_tutorial_completion"), SizeIs(1));

    const auto dealt = board();
    drag({{2, 0}, {4, 0}, {4, 4}});
    wait(2);
    EXPECT_NE(board(), dealt);
}

TEST_F(Tutorial, AWrongMoveChangesNothing) {
    // Each mistake starts on the same cell as its lesson. The second stops after one step of the
    // right way, and the third leaves it at {2, 2}.
    const std::vector<Way> mistakes{
        {{0, 1}, {0, 0}}, {{0, 4}, {0, 3}}, {{2, 1}, {2, 2}, {2, 4}}, {{3, 0}, {4, 0}, {4, 4}}};
    const Way lockedBlocks{{0, 3}, {2, 2}, {0, 2}, {0, 4}};
    begin();
    for (size_t i = 0; i < lessons.size(); ++i) {
        SCOPED_TRACE(i);
        const auto before = std::pair{board(), stored()};
        drag(mistakes[i]);
        wait(2.5);
        // The selection is read while the pointer is still down, since a release could clear it
        // and hide a block that had wrongly been picked up.
        driver().pointerDown(cellOnCanvas(lockedBlocks[i].row, lockedBlocks[i].col));
        EXPECT_FALSE(gameCore().selectedBlock());
        driver().pointerUp();
        EXPECT_EQ((std::pair{board(), stored()}), before);
        pass(lessons[i]);
        wait(2.2);
    }
}

TEST_F(Tutorial, SkippedAtAnyPointLeavesItsBoardToPlayOn) {
    for (size_t passed = 0; passed < lessons.size(); ++passed) {
        for (const bool betweenSteps : {false, true}) {
            // After the last lesson the tutorial is over and there is no skip button to tap, so
            // that pairing is left out and seven remain.
            if (betweenSteps && passed + 1 == lessons.size())
                continue;
            SCOPED_TRACE(testing::Message() << passed << " passed, between steps: " << betweenSteps);
            reinstall();
            begin();
            passLessons(passed);
            if (betweenSteps)
                pass(lessons[passed]);
            const auto left = board();
            tap("onBtnSkipClick");
            wait(3);
            EXPECT_EQ(stored(), 10);
            EXPECT_EQ(board(), left);
            EXPECT_FALSE(events("Tutorial_Skip").empty());
            EXPECT_TRUE(canTap("onBtnPauseClick"));
            // During a lesson some blocks refuse the pointer, so skipping has to make them usable
            // again.
            for (const Block* block : gameCore().blockMatrix().blocks())
                EXPECT_TRUE(block->mouseEventEnable);

            const Cell top = cellOf(*gameCore().blockMatrix().blocks().back());
            drag({top, {5, top.col}, {5, 4}});
            wait(2);
            // An exponent of 0 is an empty cell, so counting the non-zero values gives the blocks
            // present at the skip. A normal move must leave more than that.
            EXPECT_GT(blockCount(), static_cast<size_t>(std::ranges::count_if(left, std::identity{})));
        }
    }
}

TEST_F(Tutorial, InterruptedStartsAgainAndLeavesNoSavedGame) {
    begin();
    const auto first = board();
    passLessons(2);
    restart();
    // Progress survives the restart as 3, yet the next visit deals the first lesson's board again.
    EXPECT_EQ(stored(), 3);
    begin();
    EXPECT_EQ(board(), first);
    EXPECT_EQ(profile().savedGame, "");
    EXPECT_THAT(events("tutorial_begin"), IsEmpty());
}

} // namespace
} // namespace zentiq
