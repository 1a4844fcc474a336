/*
 * Drives block views and their effects on a live stage, with a fixture that is also the blocks'
 * host and turns presses, taps and pool returns into plain counters. A test places blocks on one
 * board node, starts a move, a merge or a removal, lets time pass and then reads colours, scales
 * and positions. Trails and bursts keep their effects as child nodes, so tests can count them and
 * look inside. Waits are chosen to land partway through an animation or just past its end, so
 * changing a duration means changing them too.
 */
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/ui/themes/theme_manager.h"
#include "engine/scene/stage.h"
#include "game_screen/blocks/block.h"
#include "game_screen/blocks/block_anim_manager.h"
#include "game_screen/blocks/block_dummy.h"
#include "game_screen/blocks/merge_anim.h"
#include "game_screen/blocks/preview_block.h"
#include "game_screen/blocks/smash_anim.h"
#include "support/game_test.h"

namespace zentiq {
namespace {

// Asks the current theme on every call, so the answer changes with the theme. A test that compares
// two themes has to take the old colour first.
Color colorOf(int exp) {
    return themes().GetBlockTheme(exp).bgColor;
}

// A finished effect stays among the children as an inactive node, so this number can drop to 0
// while the child count stays the same.
auto busyCount(const Node& effects) {
    return std::ranges::count_if(effects.children(), &Node::active);
}

class Blocks : public GameTest, public BlockHost {
protected:
    void onMouseEnter(Block&) override { ++presses; }
    void onBlockClick(Block&) override { ++taps; }
    void returnBlockToPool(Block&) override { ++returned; }

    Block& place(int exp, int row = 3, int col = 2) {
        Block& block = board.make<Block>(*this);
        block.setSize({100, 100});
        block.Init(row, col, exp, true);
        return block;
    }

    // The value goes up before the effects start, so the burst takes its colour from the merged
    // value: two 6 blocks give shards in the colour of 7.
    void merge(Block& survivor, const Block& other) {
        survivor.SetValue(survivor.ValueExp + 1, true);
        trails.runMergeAnimation(survivor, other);
        bursts.sprite_runBlockDestroyAnim(survivor, other);
    }

    void tapAt(Vec2 point) {
        stage().input().post({InputEvent::Kind::Down, point});
        stage().input().post({InputEvent::Kind::Up});
        wait(frames(2));
    }

    // Must stay declared before the two effect controllers, because their initialisers make them
    // as children of this node.
    Node& board = stage().overlay().make<Node>();
    AnimationController& trails = board.make<AnimationController>();
    BlockAnimManager& bursts = board.make<BlockAnimManager>();
    int presses = 0;
    int taps = 0;
    int returned = 0;
};

TEST_F(Blocks, AFaceShowsItsValueOrInfinity) {
    BlockDummy& dummy = board.make<BlockDummy>(13);
    EXPECT_EQ(dummy.valueText->text(), "8192");
    EXPECT_EQ(dummy.InfinityImg->color().a, 0);

    dummy.Set(608);
    EXPECT_EQ(dummy.valueText->color().a, 0);
    EXPECT_EQ(dummy.InfinityImg->color(), white);

    dummy.Set(2, themes().GetBlockTheme(5), true);
    EXPECT_EQ(dummy.bgImage->color(), colorOf(5));
    EXPECT_EQ(dummy.valueText->color().a + dummy.InfinityImg->color().a, 0);
}

TEST_F(Blocks, TheTutorialCanBarPressesButNotTaps) {
    Block& block = place(1);
    // 55 is beyond the half width of 50 and still hits, while 65 misses. With the flag off, the
    // tap at the centre adds a tap but no press, which gives one press and two taps.
    tapAt({55, 0});
    block.mouseEventEnable = false;
    tapAt({0, 0});
    tapAt({65, 0});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(taps, 2);
}

TEST_F(Blocks, AFallTakesItsTimeFromItsLengthAndOverridesASlide) {
    // A drop of 800 takes 0.2 s, which is 4000 a second. A drop of 120 would take 0.03 s at that
    // speed, yet it is given 0.1 s. Halfway through the time, the block is halfway down.
    for (const auto& [drop, time] : {std::pair{800.0f, 0.2}, std::pair{120.0f, 0.1}}) {
        Block& block = place(1);
        block.StartMoving({500, 500}, false);
        block.StartMoving({40, -drop}, true);
        EXPECT_EQ(block.x(), 40);
        wait(time / 2);
        EXPECT_NEAR(block.y(), -drop / 2, 1);
        wait(0.3);
        EXPECT_EQ(block.position(), (Vec2{40, -drop}));
    }
}

TEST_F(Blocks, TheSurvivorSwellsAndBlendsWhateverMovesItMeanwhile) {
    Block& block = place(1);
    merge(block, place(1));
    EXPECT_EQ(block.bgImage->color(), colorOf(1));
    wait(0.2);
    EXPECT_NEAR(block.valueText->color().a, 0, 0.01);

    // Setting the same value again and sliding the block must not disturb the running merge. At
    // 0.3 s from its start the swell stands at 1.3, and by 0.6 s size and colours are back to
    // normal.
    block.Init(2, 2, 2, false);
    block.move({0, -120}, false);
    wait(0.1);
    EXPECT_FLOAT_EQ(block.scale().x, 1.3f);
    EXPECT_NE(block.bgImage->color(), colorOf(2));

    wait(0.3);
    EXPECT_EQ(block.scale().x, 1);
    EXPECT_EQ(block.bgImage->color(), colorOf(2));
    EXPECT_EQ(block.valueText->color(), block.getBlockTextColor(false));
}

TEST_F(Blocks, AShudderInMidSwellEndsAtTheBlocksOwnSize) {
    Block& block = place(1);
    merge(block, place(1));
    // Falls between the full swell at 0.3 s and the rest at 0.6 s. A shudder that took the current
    // scale as its base would leave the block too large.
    wait(0.45);
    block.shudder(1.3f, 0.8);
    wait(1);
    EXPECT_EQ(block.scale().x, 1);
}

TEST_F(Blocks, AViewReusedInMidMergeKeepsNothingOfIt) {
    Block& block = place(1);
    merge(block, place(1));
    wait(0.1);
    block.DeInit();
    block.Init(0, 0, 5, true);
    // Reaches 0.3 s after the merge, when an undisturbed swell would stand at 1.3, so any leftover
    // animation would show here.
    wait(0.2);
    EXPECT_EQ(block.scale().x, 1);
    EXPECT_EQ(block.bgImage->color(), colorOf(5));
    EXPECT_EQ(block.valueText->color().a, 1);
}

TEST_F(Blocks, RemovedBlocksResetAndReturnThemselvesOnce) {
    for (const auto& [remove, time] :
         {std::pair{&Block::eliminate, 0.55}, std::pair{&Block::applyPowerupDestroy, 0.1}}) {
        returned = 0;
        // Holds the return count as it stood when the callback ran. A 1 proves that the block went
        // back to the pool before its end was reported.
        int returnedAtEnd = 0;
        Block& block = place(4);
        (block.*remove)({&owner, [&] { returnedAtEnd = returned; }});
        wait(time - 0.05);
        EXPECT_EQ(returned, 0);
        wait(0.1);
        EXPECT_EQ(returnedAtEnd, 1);
        EXPECT_EQ(block.name(), "[-1, -1]");
        EXPECT_EQ(block.ValueExp, 0);
    }
}

// Exponent 9 is 512, since 2 to the 9th is 512, and 8 is 256. Being the highest is not enough at
// 8, and 9 loses the crown once 10 has been reached; 608 has stars without a crown.
TEST_F(Blocks, OnlyTheHighestBlockFrom512UpIsCrowned) {
    struct Case {
        int exp, highest;
        bool crown, stars;
    };
    globals().userProfile.emplace();
    for (const Case c :
         {Case{8, 8, false, false}, {9, 9, true, true}, {9, 10, false, false}, {608, 608, false, true}}) {
        profile().exp = c.highest;
        Block& block = place(c.exp);
        block.setupStarsOnMergeComp();
        block.Init(4, 2, c.exp, false);
        EXPECT_EQ(block.hasCrown(), c.crown) << c.exp;
        EXPECT_EQ(block.isStarAnimRunning(), c.stars) << c.exp;
        block.setActive(false);
        EXPECT_FALSE(block.isStarAnimRunning());
    }
}

TEST_F(Blocks, ANewThemeRecoloursAWornCrownWithoutTakingItOff) {
    globals().userProfile.emplace();
    profile().exp = 10;
    Block& block = place(10);
    block.setPosition({40, 60});
    block.setCrown(true);
    block.setupStarsOnMergeComp();
    const Color before = colorOf(10);
    themes().OnThemeChanged(704);
    // If both themes gave this block the same colour, the colour check below would prove nothing.
    ASSERT_NE(colorOf(10), before);

    block.UpdateBlockUI(false);
    EXPECT_EQ(block.bgImage->color(), colorOf(10));
    EXPECT_TRUE(block.hasCrown());
    EXPECT_TRUE(block.isStarAnimRunning());
    EXPECT_EQ(block.position(), (Vec2{40, 60}));
}

TEST_F(Blocks, ATrailComesFromTheMergedBlocksSide) {
    for (const auto& [row, col, side] :
         {std::tuple{3, 1, Vec2{-1, 0}}, {3, 3, {1, 0}}, {2, 2, {0, -1}}, {4, 2, {0, 1}}}) {
        merge(place(1), place(1, row, col));
        const Vec2 start = static_cast<MergeAnim&>(*trails.children().at(0)).tailImage->worldPosition();
        EXPECT_LT(distance(start / start.length(), side), 0.01f) << row << ", " << col;
        // Lets the trail finish, so that the next merge uses child 0 again. Otherwise the loop
        // would go on reading the first trail.
        wait(0.2);
    }
}

TEST_F(Blocks, EffectsAreMadeOnlyWhenNoneIsFree) {
    // The first round makes two trails and two bursts; the second must manage with those four.
    for (int round = 0; round < 2; ++round) {
        merge(place(1), place(1));
        merge(place(6), place(6));
        EXPECT_EQ(static_cast<Shatter&>(*bursts.children().back()).shardColor(), colorOf(7));
        EXPECT_EQ(busyCount(trails) + busyCount(bursts), 4);
        wait(0.6);
        EXPECT_EQ(busyCount(trails) + busyCount(bursts), 0);
    }
    EXPECT_EQ(trails.children().size() + bursts.children().size(), 4u);
}

TEST_F(Blocks, TheStopEventEndsOnlyFrameSteppedTrails) {
    trails.runMergeAnimation(place(2), place(1));
    trails.sprite_runMergeAnimation(place(2), place(1));
    EventBusManager::publishEvent(EvtType::StopMergeAnim);
    EXPECT_TRUE(trails.children().at(0)->active());
    EXPECT_FALSE(trails.children().at(1)->active());
}

TEST_F(Blocks, TheSmashPlaysWhereTheBlockStoodAndReportsOnce) {
    int ends = 0;
    Block& block = place(3);
    block.setPosition({200, -300});
    SmashAnim& smash = stage().overlay().make<SmashAnim>();
    smash.runAnim(block, white, {&owner, [&] { ++ends; }});
    // Starts again while the first run is still going, and the two calls together must report one
    // end.
    smash.runAnim(block, white, {&owner, [&] { ++ends; }});
    wait(1);
    EXPECT_LT(distance(smash.worldPosition(), block.worldPosition()), 0.01f);
    EXPECT_EQ(ends, 1);
}

TEST_F(Blocks, TheGhostFadesInLateAndHidesAfterFadingOut) {
    PreviewBlock& ghost = board.make<PreviewBlock>();
    ghost.set(3);
    ghost.show({10, 20}, false);
    // The ghost is still invisible at 0.15 s and has its text at 0.6 alpha by 0.25 s.
    wait(0.15);
    EXPECT_EQ(ghost.bgImage->color().a, 0);
    wait(0.1);
    EXPECT_FLOAT_EQ(ghost.valueText->color().a, 0.6f);
    ghost.fadeout(0.1);
    wait(0.15);
    EXPECT_FALSE(ghost.active());
}

} // namespace
} // namespace zentiq
