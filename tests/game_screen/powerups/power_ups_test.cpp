/*
 * Uses the power-ups as a player would and compares the board, the diamonds and what the database
 * holds. open() lays a board, fills the purse and taps a HUD button; a test then taps cells and
 * waits for isPowerUpActive() to turn false, which marks the closing. Several tests quit, crash or
 * bring back the data folder as an earlier commit left it, and expect the stored board and balance
 * to be both from before the use or both from after it. The rest cover backing out, refusals, the
 * dragged bomb and the demo videos.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/storage/database_manager.h"
#include "app/ui/kit/indicators.h"
#include "core/board_view.h"
#include "core/saved_game.h"
#include "drive/board_probe.h"
#include "game_screen/powerups/power_up_destroy.h"
#include "platform/lifecycle.h"
#include "support/crash_at_commit.h"
#include "support/power_up_fixture.h"

#include <algorithm>
#include <set>

namespace zentiq {
namespace {

// No two neighbours are equal, nor become so when one block leaves.
const Board threeRows{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7};

// PowerUp has a capital U here, while the out-of-moves dialog spells its buttons onBtnPowerup.
// Tests below press both kinds, so the case of that letter decides which screen is meant.
constexpr auto hammer = "onBtnPowerUpDestroy";
constexpr auto swap = "onBtnPowerUpSwap";
constexpr auto bomb = "onBtnPowerUpBomb";
constexpr auto block2x = "onBtnPowerUp2x";

class PowerUps : public PowerUpFixture {
protected:
    // At a count of 2 the demos no longer show, so no video covers the board unless a test removes
    // the key.
    PowerUps() {
        prefs().setInt("BombDemoVideo", 2);
        prefs().setInt("2xDemoVideo", 2);
    }

    void open(const char* button, const Board& exponents = threeRows) {
        setBoard(exponents);
        // Filled before the tap, because a balance below the price would open the shop instead of
        // the overlay.
        profile().stars = purse;
        tap(button);
        wait(0.5);
        ASSERT_TRUE(gameCore().isPowerUpActive());
    }

    /// After a relaunch, which goes Home.
    void backToGame() {
        waitUntil([] { return stage().sceneName() == SceneNames::home; });
        stage().loadScene(SceneNames::game);
        wait(2);
        // Set again after the relaunch and before initialization() runs, so that the next round
        // can press the 2x button.
        globals().is2XPUActive = true;
        GameUIManager::instance().initialization();
    }

    void finish() {
        waitUntil([] { return !gameCore().isPowerUpActive(); });
        wait(2);
    }

    // Presses opposite the cancel button at the same height: with cancel at x = -3 the finger goes
    // down at 2.7. This relies on the canvas being centred on x = 0.
    void pressBomb() {
        const Vec2 cancel = inspect::button("onBtnBack").worldPosition();
        driver().pointerDown({-cancel.x * 0.9f, cancel.y});
    }

    /// The bomb floats above the finger.
    void dragBombTo(Vec2 place) {
        pressBomb();
        // The finger stops 1.5 units below the wanted place, which puts the bomb over it. Lifting
        // the finger is left to the caller.
        driver().pointerMove(place - Vec2{0, 1.5f * worldUnit});
    }
};

TEST_F(PowerUps, EachChangesTheBoardAndIsChargedOnceWhateverIsPressedMeanwhile) {
    struct Use {
        const char* button;
        std::vector<Cell> taps;
        Board after;
        int charged;
    };
    // Cells are {row, col}, five to a row, row 0 at the bottom. The hammer takes the 7 at {1, 1},
    // the 4 above drops in and the hole ends up at {2, 1}. Swapping {0, 0} with {1, 3} exchanges a
    // 1 for a 1, and choosing {1, 2} twice moves nothing, so both are free. The bomb's three by
    // three area is shifted to fit the board: aimed at {0, 0} it clears rows and columns 0 to 2,
    // at {2, 4} rows 1 and 2 of columns 2 to 4.
    const std::vector<Use> uses{
        {hammer, {{1, 1}}, {1, 2, 3, 4, 5, 6, 4, 8, 1, 2, 3, 0, 5, 6, 7}, price},
        {swap, {{0, 0}, {2, 4}}, {7, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 1}, price},
        {swap, {{0, 0}, {1, 3}}, threeRows, 0},
        {swap, {{1, 2}, {1, 2}}, threeRows, 0},
        {bomb, {{0, 0}}, {0, 0, 0, 4, 5, 0, 0, 0, 1, 2, 0, 0, 0, 6, 7}, price},
        {bomb, {{2, 4}}, {1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 3, 4, 0, 0, 0}, price},
        {block2x, {{2, 4}}, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 8}, price},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(fmt::format("{} on {}, {}", use.button, use.taps.back().row, use.taps.back().col));
        open(use.button);
        for (const Cell cell : use.taps)
            tapCell(cell);
        // These three presses come after the use is settled. None may hit another block, cancel
        // the effect or add to the charge.
        tapCell({0, 3});
        wait(0.4);
        back();
        tapCell({0, 4});

        waitUntil([] { return !gameCore().isPowerUpActive(); });
        EXPECT_EQ(board(), padded(use.after));
        // The balance is read after a pause, so that a late second charge would show as well.
        wait(2);
        EXPECT_EQ(profile().stars, purse - use.charged);
        EXPECT_TRUE(gameCore().inputsEnabled());
        EXPECT_THAT(screens(), testing::IsEmpty());
    }
}

TEST_F(PowerUps, ChargeThePriceTheyWereOpenedAtThoughACascadeRaisesItMeanwhile) {
    // Celebrated already, so that no dialog comes between.
    auto milestone = database().GetMileStoneDefById(14).value();
    milestone.offers = 2;
    database().SaveMileStone(milestone);
    setBoard({13, 13, 1, 2, 3, 4, 5, 6, 7, 8});
    GameUIManager::instance().onMaxBlockExpUpdate(13);
    // The 13s are about to merge into a 14, at which the hammer costs more. The purse holds
    // exactly the price at 13, so a charge at the raised price could not leave the 0 expected
    // below.
    const int openedAt = app().getPowerUpCost(13, PowerUpTypes::HAMMER);
    ASSERT_LT(openedAt, app().getPowerUpCost(14, PowerUpTypes::HAMMER));
    profile().stars = openedAt;

    driver().pointerDown(cellOnCanvas(0, 1));
    driver().pointerMove(cellOnCanvas(0, 0.4f));
    driver().pointerUp();
    // Pressed straight after the drag, so that the overlay opens while the merge is still going
    // on. The target is chosen once inputs are enabled again.
    tap(hammer);
    wait(0.5);
    ASSERT_TRUE(gameCore().isPowerUpActive());
    waitUntil([] { return gameCore().inputsEnabled(); });
    tapCell({1, 4});
    finish();

    EXPECT_THAT(board(), testing::Contains(14));
    EXPECT_EQ(profile().stars, 0);
    EXPECT_EQ(database().GetUserProfile()->stars, 0);
}

TEST_F(PowerUps, ACascadeThatEndsUnderAnOverlayNotYetAimedIsKeptOnQuitting) {
    // Celebrated already, so that no dialog comes between.
    for (const int exp : {14, 15}) {
        auto milestone = database().GetMileStoneDefById(exp).value();
        milestone.offers = 2;
        database().SaveMileStone(milestone);
    }
    // The merged 14 meets the 14 above it: the second merge comes after the overlay has opened.
    setBoard({13, 13, 1, 2, 3, 14, 4, 5, 6, 7});
    profile().stars = purse;

    driver().pointerDown(cellOnCanvas(0, 1));
    driver().pointerMove(cellOnCanvas(0, 0.4f));
    driver().pointerUp();
    driver().tap(hammer);
    // Enabled inputs mean that the cascade is over. The overlay is still open with no cell chosen,
    // and quitting from this state must store the 15.
    waitUntil([] { return gameCore().inputsEnabled(); });
    ASSERT_TRUE(gameCore().isPowerUpActive());
    ASSERT_THAT(board(), testing::Contains(15));
    const std::string best = profile().maxScore;
    restart();

    const auto stored = database().GetUserProfile().value();
    EXPECT_THAT(SavedGame::fromJson(stored.savedGame).blocksList.value_or(Board{}), testing::Contains(15));
    EXPECT_EQ(stored.maxScore, best);
    EXPECT_EQ(stored.stars, purse);
}

TEST_F(PowerUps, LeavingBeforeTheOverlayClosesKeepsTheBoardAndTheDiamondsTogether) {
    const std::pair<const char*, std::vector<Cell>> uses[] = {
        {hammer, {{1, 1}}},
        {swap, {{0, 0}, {2, 4}}},
        {block2x, {{2, 4}}},
    };
    const Board before = padded(threeRows);
    for (const bool quits : {true, false}) {
        for (const auto& [button, taps] : uses) {
            SCOPED_TRACE(fmt::format("{} {}", button, quits ? "quit" : "sent to the background"));
            open(button);
            for (const Cell cell : taps)
                tapCell(cell);
            // The effect is on the board, the charge still to come.
            waitUntil([&] { return board() != before; });
            ASSERT_TRUE(gameCore().isPowerUpActive());
            if (quits) {
                restart();
            } else {
                // This way ends in a crash instead of an orderly quit, so nothing can be put right
                // after the background has been entered.
                platform::Lifecycle::instance().setInBackground(true);
                wait(0.1);
                crashAndRestart();
            }

            const auto stored = database().GetUserProfile().value();
            // The changed board was already on the screen, but it must not be stored while its
            // price is unpaid.
            EXPECT_EQ(SavedGame::fromJson(stored.savedGame).blocksList, before);
            EXPECT_EQ(stored.stars, purse);

            backToGame();
        }
    }
}

TEST_F(PowerUps, ACrashAfterTheOverlayClosesKeepsTheEffectWithItsCharge) {
    const std::pair<const char*, std::vector<Cell>> uses[] = {
        {hammer, {{1, 1}}},
        {swap, {{0, 0}, {2, 4}}},
        {block2x, {{2, 4}}},
    };
    for (const auto& [button, taps] : uses) {
        SCOPED_TRACE(button);
        open(button);
        for (const Cell cell : taps)
            tapCell(cell);
        waitUntil([] { return !gameCore().isPowerUpActive(); });
        const Board after = board();
        // Without a visible effect the comparisons below would prove nothing.
        ASSERT_NE(after, padded(threeRows));
        crashAndRestart();

        const auto stored = database().GetUserProfile().value();
        EXPECT_EQ(stored.stars, purse - price);
        // Holes that the hammer left are closed when the game is loaded.
        const Board saved = SavedGame::fromJson(stored.savedGame).blocksList.value();
        // Compared by content and not by position: the hammer's 4 may be at {1, 1} on the running
        // board and at {2, 1} in the stored one, with the hole in the other cell.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), 0), std::count(after.begin(), after.end(), 0));
        EXPECT_EQ(std::multiset<int>(saved.begin(), saved.end()), std::multiset<int>(after.begin(), after.end()));

        backToGame();
    }
}

/// The diamonds and the board, as stored.
std::pair<int, Board> storedGame() {
    const auto stored = database().GetUserProfile().value();
    // A missing board becomes an empty one, which equals no padded board, so a lost game fails the
    // comparison instead of throwing.
    return {stored.stars, SavedGame::fromJson(stored.savedGame).blocksList.value_or(Board{})};
}

TEST_F(PowerUps, ACrashAtAnyCommitOfTheClosingKeepsTheEffectAndItsChargeTogether) {
    struct Use {
        const char* button;
        std::vector<Cell> taps;
        Board stored;
    };
    const Use uses[] = {
        // The hole is closed when the game is loaded.
        {hammer, {{1, 1}}, {1, 2, 3, 4, 5, 6, 0, 8, 1, 2, 3, 4, 5, 6, 7}},
        {swap, {{0, 0}, {2, 4}}, {7, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 1}},
        {block2x, {{2, 4}}, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 8}},
    };
    const std::pair before{purse, padded(threeRows)};
    for (const Use& use : uses) {
        SCOPED_TRACE(use.button);
        open(use.button);
        for (const Cell cell : use.taps)
            tapCell(cell);

        // Gathers the states of the data folder that a crash during the closing could leave, in
        // order of the commits; the last is the finished one.
        const auto leftBehind =
            foldersLeftByCrashes(folder.path(), [this] { waitUntil([] { return !gameCore().isPowerUpActive(); }); });

        const std::pair after{purse - price, padded(use.stored)};
        for (size_t crash = 0; crash < leftBehind.size(); ++crash) {
            // The folder is put back between the crash and the restart, so that the relaunch reads
            // what that commit had left.
            crashAndRestart([&] { putBack(leftBehind[crash], folder.path()); });
            // The finished state must show the use. Earlier ones may show either side, but not the
            // new board with the old balance or the reverse.
            if (crash + 1 == leftBehind.size())
                EXPECT_EQ(storedGame(), after) << "once closed";
            else
                EXPECT_THAT(storedGame(), testing::AnyOf(before, after))
                    << "crashed at the closing's commit " << crash + 1;
        }
        backToGame();
    }
}

TEST_F(PowerUps, ACrashAtAnyCommitKeepsTheBoardThatAShuffleOrTheOutOfMovesOfferLeftWithItsCharge) {
    struct Use {
        const char* button;
        std::vector<Cell> taps;
        bool atGameEnd;
    };
    const Use uses[] = {
        {"onBtnPowerupDestroy", {{7, 2}}, true},
        // The board stays blocked, and the offer comes again.
        {"onBtnPowerupSwap", {{0, 0}, {1, 0}}, true},
        {"onBtnPowerupShuffle", {}, true},
        {"onBtnPowerUpShuffle", {}, false},
    };
    Board blocked;
    // One row up adds 1 and one column to the right adds 3, modulo 7, so neighbours never match
    // and the full board has no merge: {0, 0} is 1, {1, 0} is 2, {0, 1} is 4.
    for (const Cell cell : gameCore().blockMatrix().size())
        blocked.push_back(1 + (cell.row + 3 * cell.col) % 7);
    for (const Use& use : uses) {
        SCOPED_TRACE(use.button);
        globals().isReshufflePUActive = true;
        GameUIManager::instance().initialization();
        if (use.atGameEnd) {
            // Backing out of the hammer on a blocked board ends the game.
            open(hammer, blocked);
            back();
            waitUntil([] { return isOpen(ScreenType::PowerUpDestroyDialog); });
            wait(1);
        } else {
            setBoard(threeRows);
            profile().stars = purse;
            // Saved by hand, so that the stored game equals the starting state checked below.
            gameCore().saveGame(false);
        }
        const std::pair before{purse, padded(use.atGameEnd ? blocked : threeRows)};
        ASSERT_EQ(storedGame(), before);

        // The recorded run goes from the tap to a second past the closing, so commits on either
        // side of the closing are tried too.
        const auto leftBehind = foldersLeftByCrashes(folder.path(), [&] {
            tap(use.button);
            wait(0.5);
            for (const Cell cell : use.taps)
                tapCell(cell);
            waitUntil([] { return !gameCore().isPowerUpActive(); });
            wait(1);
        });

        // The finished state is loaded first and serves as the expected result, since a shuffle's
        // outcome cannot be written down in advance.
        crashAndRestart([&] { putBack(leftBehind.back(), folder.path()); });
        const auto after = storedGame();
        EXPECT_LT(after.first, purse) << "once used";
        EXPECT_NE(after.second, before.second) << "once used";
        for (size_t crash = 0; crash + 1 < leftBehind.size(); ++crash) {
            crashAndRestart([&] { putBack(leftBehind[crash], folder.path()); });
            EXPECT_THAT(storedGame(), testing::AnyOf(before, after)) << "crashed at commit " << crash + 1;
        }
        // A blocked board would bring the offer back.
        waitUntil([] { return stage().sceneName() == SceneNames::home; });
        // Cleared after Home has appeared and before the game scene loads, so that the next round
        // does not start from the full board.
        profile().savedGame.clear();
        backToGame();
    }
}

TEST_F(PowerUps, BackingOutCostsNothingAndLeavesTheBlocksWhereTheyWere) {
    // The container's parent and place are noted before any overlay opens. The blocks must not
    // shift while one is open, and must hang under the same parent once it is gone.
    const Node& blocks = gameCore().boardView().blocksContainer();
    const Node* home = blocks.parent();
    const Rect place = blocks.worldRect();
    for (const char* button : {hammer, swap, bomb, block2x}) {
        for (const bool withKey : {true, false}) {
            SCOPED_TRACE(button);
            open(button);
            EXPECT_LT(distance(blocks.worldRect().max, place.max), 0.5f);
            EXPECT_FALSE(canTap("onBtnPauseClick"));
            // One block is already chosen here, so backing out has to drop a half-made swap too.
            if (button == swap)
                tapCell({0, 0});
            withKey ? back() : tap("onBtnBack");

            // Checked without a wait: backing out closes the overlay at once, unlike a use, which
            // first plays its effect.
            EXPECT_FALSE(gameCore().isPowerUpActive());
            EXPECT_EQ(board(), padded(threeRows));
            EXPECT_EQ(profile().stars, purse);
            EXPECT_EQ(blocks.parent(), home);
            EXPECT_LT(distance(blocks.worldRect().max, place.max), 0.5f);
            EXPECT_THAT(screens(), testing::IsEmpty());
            wait(1);
        }
    }
}

TEST_F(PowerUps, OneDiamondShortOpensTheShopInstead) {
    profile().stars = price - 1;
    for (const char* button : {hammer, swap, bomb, block2x}) {
        // Tapped directly, since open() would refill the purse and insist on the overlay.
        tap(button);
        wait(1);
        EXPECT_THAT(screens(), testing::ElementsAre("ShopManager")) << button;
        EXPECT_FALSE(gameCore().isPowerUpActive());
        back();
    }
    EXPECT_EQ(profile().stars, price - 1);
}

TEST_F(PowerUps, OnABlockedBoardBackingOutBringsTheOfferBackAndTheHammerFreesIt) {
    Board full;
    for (const Cell cell : gameCore().blockMatrix().size())
        full.push_back(1 + (cell.row + 3 * cell.col) % 7);
    open(hammer, full);
    back();
    tap("onBtnPowerupDestroy");
    tap("onBtnBack");
    tap("onBtnPowerupDestroy");
    wait(0.5);
    // {7, 2} is in the top row, so nothing falls and one cell becomes free. The hammer has been
    // opened three times by now, yet one price is charged.
    tapCell({7, 2});
    finish();
    EXPECT_EQ(gameCore().blockMatrix().freeCellCount(), 1);
    EXPECT_EQ(profile().stars, purse - price);
    EXPECT_THAT(screens(), testing::IsEmpty());
}

TEST_F(PowerUps, ABlockThatLeavesBeforeTheEffectLandsIsNotChargedFor) {
    for (const char* button : {hammer, swap, block2x}) {
        SCOPED_TRACE(button);
        open(button);
        tapCell({2, 0});
        if (button == swap)
            tapCell({0, 0});
        // The chosen block leaves between the tap and the effect, and a 7 takes its cell in the
        // same view. An effect still holding the old block would reach the new one, for example
        // doubling the 7 to 8 or leaving its scale changed.
        gameCore().returnBlockToPool(*gameCore().blockMatrix().at({2, 0}));
        // The pool hands the same view out again.
        const Block& reused = gameCore().tut_generateBlockAt({2, 0}, 7);
        finish();
        EXPECT_EQ(profile().stars, purse);
        EXPECT_EQ(reused.ValueExp, 7);
        EXPECT_EQ(reused.scale(), (Vec2{1, 1}));
    }
}

TEST_F(PowerUps, TheDraggedBombGoesOffOnlyWhenLetGoNearABlock) {
    // Three releases that must not fire: the finger has not moved, the bomb is over row 3 while
    // the blocks end at row 2, or the use was cancelled over a good place before the finger was
    // lifted.
    const std::vector<std::function<void()>> misses{
        [this] { pressBomb(); },
        [this] { dragBombTo(cellOnCanvas(3.1f, 2)); },
        [this] { dragBombTo(cellOnCanvas(1, 2)), back(); },
    };
    for (const auto& miss : misses) {
        open(bomb);
        miss();
        wait(0.1);
        driver().pointerUp();
        EXPECT_FALSE(gameCore().isPowerUpActive());
        EXPECT_EQ(board(), padded(threeRows));
        wait(2);
        EXPECT_EQ(profile().stars, purse);
    }

    open(bomb);
    // The nearest cell is {0, 4}. The area is shifted to fit the board, so rows 0 to 2 of columns
    // 2 to 4 are cleared.
    dragBombTo(cellOnCanvas(0.3f, 3.8f));
    driver().pointerUp();
    wait(0.5);
    EXPECT_EQ(board(), padded({1, 2, 0, 0, 0, 6, 7, 0, 0, 0, 3, 4}));
    finish();
    EXPECT_EQ(profile().stars, purse - price);
}

TEST_F(PowerUps, TheBombSentToTheOnlyRowClearsWhatIsThere) {
    open(bomb, {1, 2, 3, 4, 5});
    tapCell({0, 2});
    wait(1.8);
    // The area spans columns 1 to 3, so the 2, 3 and 4 go while the outer 1 and 5 stay.
    EXPECT_EQ(board(), padded({1, 0, 0, 0, 5}));
}

TEST_F(PowerUps, TheHighestBlockCannotBeDoubledButAnotherStillCan) {
    // {1, 2} holds this 8 and is refused, but the overlay stays open for another choice. The 7 at
    // {2, 4} may become 8: equalling the highest is allowed.
    profile().exp = 8;
    open(block2x);
    tapCell({1, 2});
    wait(0.6);
    EXPECT_TRUE(shows("Can't double the highest block!"));
    EXPECT_EQ(board(), padded(threeRows));

    tapCell({2, 4});
    waitUntil([] { return !gameCore().isPowerUpActive(); });
    EXPECT_EQ(gameCore().blockMatrix().expAt({2, 4}), 8);
}

TEST_F(PowerUps, TheRefusalStaysClearOfTheBlocksOnEveryDisplay) {
    // No two neighbours are equal, and the blocks reach the top row.
    Board full;
    for (int cell = 0; cell < 40; ++cell)
        full.push_back(1 + cell % 8);
    for (const auto display : {platform::DisplaySize{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", display.width, display.height));
        options.displaySize = display;
        reinstall();
        // Set again because the new install does not keep the constructor's value, and a demo
        // would cover the board.
        prefs().setInt("2xDemoVideo", 2);
        startInGame();
        globals().is2XPUActive = true;
        GameUIManager::instance().initialization();
        profile().exp = 8;
        open(block2x, full);
        // Cell 39 holds 1 + 39 % 8 = 8, the highest exponent, so this tap brings up the refusal.
        tapCell({7, 4});
        wait(0.6);

        const Node* toast = nullptr;
        stage().canvas().visit([&](const Node& node) {
            if (dynamic_cast<const Notification2*>(&node) && node.active())
                toast = &node;
        });
        ASSERT_TRUE(toast);
        const Rect box = toast->worldRect();
        // The canvas is centred on the origin and narrowed by the banners. An intersection equal
        // to the box itself means that no part of the toast sticks out.
        const Rect room = Rect::around({}, stage().canvasSize()).inset(bannerInsets());
        EXPECT_TRUE(box.intersection(gameCore().boardView().worldRect()).empty());
        EXPECT_EQ(box.intersection(room), box);
    }
}

TEST_F(PowerUps, TheDemoShowsOnTheFirstTwoOpeningsOnly) {
    for (const auto& [button, key] : {std::pair{bomb, "BombDemoVideo"}, {block2x, "2xDemoVideo"}}) {
        // Without the key the count starts afresh. The third opening shows no video and leaves the
        // count at 2.
        prefs().remove(key);
        for (const bool shown : {true, true, false}) {
            open(button);
            wait(4);
            EXPECT_EQ(canTap("onBtnCloseHammerVideo"), shown);
            if (shown)
                tap("onBtnCloseHammerVideo");
            tap("onBtnBack");
        }
        EXPECT_EQ(prefs().getInt(key, 0), 2);
    }
}

TEST_F(PowerUps, TheHammersDemoShowsOnceWhenAskedFor) {
    for (const bool shown : {true, false}) {
        open(hammer);
        // This demo is requested by a call in both rounds, and the second request shows nothing.
        // Its key ends at 100 instead of counting showings as the other two do.
        findInScene<PowerUpDestroy>().showHammerDemo();
        wait(1);
        EXPECT_EQ(canTap("onBtnCloseHammerVideo"), shown);
        if (shown)
            tap("onBtnCloseHammerVideo");
        tap("onBtnBack");
    }
    EXPECT_EQ(prefs().getInt("HammerDemoVideo", 0), 100);
}

} // namespace
} // namespace zentiq
