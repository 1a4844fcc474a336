/*
 * Drives two offers by taps and waits: the dialog that sells power-ups when the moves run out, and
 * the button laid over a board block to double it. The first fixture opens the dialog with a
 * callback that collects its answers, so its tests can check the reported type and an untouched
 * balance. The second prepares the feature and a board with one suitable block, then checks
 * payment, the countdown and what ends the offer.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/features_types.h"
#include "app/screens/navigation.h"
#include "app/storage/database_manager.h"
#include "game_screen/double_up_offer/block_double_up_controller.h"
#include "game_screen/powerups/hand_move_controller.h"
#include "game_screen/powerups/power_up_destroy_dialog_data.h"
#include "support/power_up_fixture.h"

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OutOfMovesOffer : public PowerUpFixture {
protected:
    void open(int maxExp = 1) {
        pushScreen(ScreenType::PowerUpDestroyDialog,
                   PowerUpDestroyDialogData{maxExp, {&owner, [this](int type) { answers.push_back(type); }}});
        wait(1);
    }

    std::vector<int> answers;
};

TEST_F(OutOfMovesOffer, ReportsTheChoiceAndSpendsNothing) {
    globals().isReshufflePUActive = true;
    profile().stars = price;
    for (const char* button :
         {"onBtnPowerupDestroy", "onBtnPowerupSwap", "onBtnPowerupBomb", "onBtnPowerupShuffle", "OnBtnBack"}) {
        open();
        tap(button);
        EXPECT_THAT(screens(), IsEmpty());
    }
    // Backing out reports 0 rather than staying silent, so the owner hears of each closing.
    EXPECT_THAT(answers, ElementsAre(100, 200, 400, 300, 0));
    EXPECT_EQ(profile().stars, price);
}

TEST_F(OutOfMovesOffer, ShowsOnlyWhatIsSwitchedOn) {
    globals().isHammerPUActive = globals().isSwapPUActive = globals().isBombPUActive = false;
    open();
    // The prefix has a small u in Powerup; the HUD's buttons are spelled onBtnPowerUp and do not
    // match. The shuffle's switch is not touched here, so it has to be off from the start.
    EXPECT_THAT(inspect::buttonNames(), testing::Not(testing::Contains(testing::StartsWith("onBtnPowerup"))));
    back();
    EXPECT_THAT(answers, ElementsAre(0));
}

TEST_F(OutOfMovesOffer, GroupsTheBalanceAsTheBoardDoes) {
    profile().stars = std::numeric_limits<int>::max();
    open();
    EXPECT_TRUE(shows("2,147,483,647"));
}

TEST_F(OutOfMovesOffer, APriceOutOfReachLeadsToTheShopUntilAVideoHasPaidForIt) {
    const int cost = app().getPowerUpCost(14, PowerUpTypes::HAMMER);
    profile().stars = cost - 1;
    open(14);
    tap("onBtnPowerupDestroy");
    wait(1);
    EXPECT_THAT(screens(), ElementsAre("PowerUpDestroyDialog", "ShopManager"));
    back();

    const int balance = cost - 1 + app().getReward(RewardTypes::VIDEOAD)->hints;
    tap("onBtnVideoAdClick");
    waitUntil([] { return isOpen(ScreenType::InfoDialog); });
    back();
    EXPECT_EQ(profile().stars, balance);
    EXPECT_TRUE(shows(std::to_string(balance)));
    tap("onBtnPowerupDestroy");
    // A single answer: the press that led to the shop reported nothing and left the dialog open.
    EXPECT_THAT(answers, ElementsAre(PowerUpTypes::HAMMER));
}

TEST_F(OutOfMovesOffer, TheHintHandPressesTheFirstPowerUpUntilAButtonIsPressed) {
    open();
    auto& hint = findInScene<HandMoveController>();
    // The hand is the controller's first child, so a child added before it would break this test.
    const Node& hand = *hint.children().front();
    hint.showHand();
    wait(2.1);
    EXPECT_TRUE(hand.active());
    EXPECT_LT(distance(hand.worldPosition(), inspect::button("onBtnPowerupDestroy").worldPosition()), 1);
    tap("onBtnHelpClick");
    wait(2);
    EXPECT_FALSE(hand.active());
}

class BoardOffer : public PowerUpFixture {
protected:
    /// The HUD has a button of the same name, but the board comes first.
    static constexpr auto overlay = "onBtnVideoAdClick";
    /// The 32 between two 64s.
    static constexpr Cell target{0, 3};

    BoardOffer() {
        skip(TimeSpan::fromHours(72).totalSeconds());
        database().SaveFeaturesConfig(
            {.type = FeaturesTypes::DoubleUpFeature, .status = 1, .tag1 = "2", .tag2 = "5", .tag3 = "1"});
        offer().onGameStarted();
    }

    static BlockDoubleUpController& offer() { return BlockDoubleUpController::instance(); }
    static Block& targetBlock() { return *gameCore().blockMatrix().at(target); }

    void show() {
        // {0, 3} holds exponent 5 with a 6 on each side. The profile's highest exponent is kept
        // equal to the 7 on this board.
        setBoard({5, 7, 6, 5, 6, 1, 1});
        profile().exp = 7;
        skip(2);
        offer().checkForDoubleUpOffer();
        // The controller is itself the button, and the block's own background is transparent while
        // the offer stands. A failed ASSERT leaves show() but not the test that called it.
        ASSERT_EQ(&inspect::button(overlay), &offer());
        ASSERT_EQ(targetBlock().bgImage->color().a, 0);
    }
};

TEST_F(BoardOffer, DoublesForExactlyThePriceOrForAVideo) {
    for (const auto& [button, left] : {std::pair{"onBtnCurrencyUseClick", 0}, {"onBtnVideoAdClick", price}}) {
        profile().stars = price;
        show();
        tap(overlay);
        wait(1);
        tap(button);
        waitUntil([] { return screens().empty(); });
        EXPECT_EQ(targetBlock().ValueExp, 6);
        EXPECT_EQ(profile().stars, left);
        EXPECT_FALSE(offer().active());
        wait(2);
    }
}

TEST_F(BoardOffer, OutlivesADeclinedDialogAndEndsWithItsCountdownOrItsBlock) {
    profile().stars = price - 1;
    show();
    tap(overlay);
    tap("onBtnCurrencyUseClick");
    EXPECT_TRUE(isOpen(ScreenType::ShopManager));
    // The first back closes the shop, the second the offer's dialog.
    back();
    back();
    wait(15);
    EXPECT_TRUE(offer().active());
    wait(2);
    EXPECT_FALSE(offer().active());
    EXPECT_EQ(targetBlock().bgImage->color().a, 1);

    show();
    // Moving another block leaves the offer standing. A merge that takes in the target ends it
    // without doubling, so the exponent stays 5.
    offer().onBocksMove(*gameCore().blockMatrix().at({0, 0}));
    EXPECT_TRUE(offer().active());
    offer().onBocksMerge(*gameCore().blockMatrix().at({0, 0}), {&targetBlock()});
    wait(8);
    EXPECT_FALSE(offer().active());
    EXPECT_EQ(targetBlock().bgImage->color().a, 1);
    EXPECT_EQ(targetBlock().ValueExp, 5);
}

TEST_F(BoardOffer, EachFurtherFlipPutsTheCountdownOff) {
    // With this limit the offer still stands after 28 and is gone by 33; the test above sees it
    // end between 15 and 17.
    offer().repeatLimit = 2;
    show();
    wait(28);
    EXPECT_TRUE(offer().active());
    wait(5);
    EXPECT_FALSE(offer().active());
}

} // namespace
} // namespace zentiq
