/*
 * Checks the rules behind the star balance by calling the app's methods directly: what a reward,
 * milestone or power-up is worth, what is charged and what gets reported. A test sets up profile
 * fields and configuration rows, makes its calls, then compares the stored balance and the events
 * sent to analytics and attribution. The balance begins at 300, which the expected totals build
 * on, and is held between 0 and INT_MAX. The last group follows merged blocks and play time to the
 * end of a game.
 */
#include "app/records/record_json.h"
#include "support/rewards_fixture.h"

#include <climits>

namespace zentiq {
namespace {

using namespace PowerUpTypes;

class Economy : public RewardsFixture {
protected:
    static void setRewardTable(std::string json) {
        database().SaveFeaturesConfig(
            {.type = FeaturesTypes::RewardDef, .status = Status::NO, .tag1 = std::move(json)});
    }
};

using Milestones = RewardsFixture;
using Tally = RewardsFixture;

TEST_F(Economy, ARewardGrowsWithTheGameAndItsMessageFollows) {
    // From exponent 9 on, the exponent is added to the amount: 100 stays 100 at 8 but becomes 109
    // at 9 and 120 at 20, and INT_MAX does not wrap. The message is rewritten for "+100" or its
    // Chinese form, while "+50" and a plain "100 gems" keep their text.
    const struct {
        int exp;
        int amount;
        const char* message;
        int expectedAmount;
        const char* expectedMessage;
    } cases[] = {
        {8, 100, "+100 gems", 100, "+100 gems"},
        {9, 100, "+100 gems", 109, "+109 gems"},
        {20, 100, "100? Yes, +100", 120, "120? Yes, +120"},
        {20, 100, "+一百个!", 120, "+120!"},
        {20, 50, "You got +50", 70, "You got +50"},
        {20, 50, "+五十", 70, "+五十"},
        {20, 100, "100 gems", 120, "100 gems"},
        {20, INT_MAX, "+", INT_MAX, "+"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.message);
        profile().exp = test.exp;
        // Two rows share type 40 and the first has to win; the row of type 60 has to be passed
        // over.
        setRewardTable(toJson(std::vector<RewardDef>{{.type = 60, .hints = 1},
                                                     {.type = 40, .hints = test.amount, .msg = test.message},
                                                     {.type = 40, .hints = 2}})
                           .dump());
        const auto reward = app().getReward(RewardTypes::VIDEOAD).value();
        EXPECT_EQ(reward.hints, test.expectedAmount);
        EXPECT_EQ(reward.msg, test.expectedMessage);
    }
    EXPECT_EQ(profile().stars, 300);
}

TEST_F(Economy, AGivenRewardIsSavedAndReportedAndAMissingOneDoesNothing) {
    // Among these are cut-off JSON, an object or a bare number where rows belong, text for an
    // amount, and a table with no row for the video type.
    for (const char* table : {"", "[{", "{}", "[7]", R"([{"type":40,"hints":"many"}])", R"([{"type":60,"hints":5}])"}) {
        setRewardTable(table);
        EXPECT_FALSE(app().giveReward(RewardTypes::VIDEOAD)) << table;
    }
    EXPECT_EQ(storedStars(), 300);

    // 300 + 100 + 250 + 7 = 657. The stage reward is credited like the others but sends no report.
    setRewardTable(R"([{"type":40,"hints":100},{"type":60,"hints":250},{"type":10,"hints":7}])");
    for (const int type : {RewardTypes::VIDEOAD, RewardTypes::SHARE, RewardTypes::STAGE})
        EXPECT_TRUE(app().giveReward(type));
    EXPECT_EQ(storedStars(), 657);
    EXPECT_EQ(sent("analytics", "earn_virtual_currency"),
              (std::vector{Json::object({{"Rewarded Video", 100}}), Json::object({{"Share", 250}})}));
}

TEST_F(Economy, TheBalanceNeverOverflows) {
    app().giveCurrency(INT_MAX);
    EXPECT_EQ(storedStars(), INT_MAX);
    // INT_MIN has no positive counterpart in an int, so subtracting it would overflow; the balance
    // has to stay at the top.
    app().currencyUsed(INT_MIN);
    app().MileStoneOffered({.blockExp = 11, .reward = INT_MAX}, true);
    app().availWheelReward(1);
    app().giveGift(500);
    EXPECT_EQ(storedStars(), INT_MAX);
}

TEST_F(Economy, TheBalanceStopsAtZeroAndWhatAFullPurseCannotTakeIsNotAnnounced) {
    app().currencyUsed(301);
    EXPECT_EQ(storedStars(), 0);

    setRewardTable(R"([{"type":40,"hints":100,"msg":"You got +100 diamonds"}])");
    // The room left decides both the credit and the words: with 7 free, a reward of 100 pays 7,
    // and its message and report say 7. A full purse gets no reward back and no report.
    const std::pair<int, std::optional<const char*>> purses[] = {
        {INT_MAX - 100, "You got +100 diamonds"},
        {INT_MAX - 7, "You got +7 diamonds"},
        {INT_MAX, std::nullopt},
    };
    for (const auto& [purse, message] : purses) {
        profile().stars = purse;
        const auto reward = app().giveReward(RewardTypes::VIDEOAD);
        ASSERT_EQ(reward.has_value(), message.has_value()) << purse;
        EXPECT_EQ(reward ? reward->msg : "", message.value_or(""));
        EXPECT_EQ(storedStars(), INT_MAX);
    }
    EXPECT_EQ(sent("analytics", "earn_virtual_currency"),
              (std::vector{Json::object({{"Rewarded Video", 100}}), Json::object({{"Rewarded Video", 7}})}));
}

TEST_F(Economy, PricesRiseWithTheHighestBlockUpToTheCap) {
    // The price is 100 up to exponent 10. Each step beyond adds 10 for hammer and swap and 15 for
    // the others, so shuffle at 336 costs 100 + 326 x 15 = 4990; the next step would make 5005 and
    // is held at 5000. The multiplier scales this and drops fractions: 115 x 1.5 gives 172. An
    // unknown type costs a flat 100.
    const struct {
        int type;
        int exp;
        float multiplier;
        int price;
    } cases[] = {
        {HAMMER, 1, 1, 100},     {HAMMER, 10, 1, 100},    {HAMMER, 11, 1, 110},   {SWAP, 100, 1, 1000},
        {SWAP, 499, 1, 4990},    {HAMMER, 608, 1, 5000},  {BOMB, 11, 1, 115},     {BLOCK_2X, 20, 1, 250},
        {SHUFFLE, 336, 1, 4990}, {SHUFFLE, 337, 1, 5000}, {HAMMER, 9, 1.5f, 150}, {HAMMER, 20, 1.5f, 300},
        {BOMB, 11, 1.5f, 172},   {999, 20, 1.5f, 100},
    };
    for (const auto& [type, exp, multiplier, price] : cases) {
        globals().powerupCostMulti = multiplier;
        EXPECT_EQ(app().getPowerUpCost(exp, type), price) << type << " at " << exp;
    }
}

TEST_F(Economy, RemotePriceStepsReachTheirOwnPowerUpAndNeverOverflow) {
    // The tags hold the price per step for hammer, swap, bomb, 2x and shuffle, in that order.
    // Exponent 20 is ten steps up, so 1 gives 110 and 2 gives 120. A word adds nothing, and the
    // two int extremes end at 5000 and 0.
    database().SaveFeaturesConfig({.type = FeaturesTypes::PowerUpCosts,
                                   .tag1 = "2147483647",
                                   .tag2 = "-2147483648",
                                   .tag3 = "soon",
                                   .tag4 = "1",
                                   .tag5 = "2"});
    app().setupRemoteConfigs();
    for (const auto& [type, price] : {std::pair{HAMMER, 5000}, {SWAP, 0}, {BOMB, 100}, {BLOCK_2X, 110}, {SHUFFLE, 120}})
        EXPECT_EQ(app().getPowerUpCost(20, type), price) << type;
}

TEST_F(Economy, APaidPowerUpIsChargedCountedAndReported) {
    const struct {
        int type;
        bool offered;
        int UserProfile::*uses;
        const char* spend;
        const char* event;
    } cases[] = {
        {HAMMER, true, &UserProfile::hammer, "Hammer", "Hammer"},   {SWAP, true, &UserProfile::swap, "Swap", "Swap"},
        {SHUFFLE, false, &UserProfile::shuf, "Shuffle", "Shuffle"}, {BOMB, false, &UserProfile::bomb, "Bomb", "Bomb"},
        {BLOCK_2X, false, &UserProfile::x2, "Block_2x", "X2"},
    };
    for (const auto& [type, offered, uses, spend, event] : cases) {
        SCOPED_TRACE(event);
        EXPECT_EQ(app().isPowerupFeatureAvailable(type), offered);
        // A free use is neither counted nor reported, which is why the checks below find exactly
        // one of each.
        app().PowerUpUsed(0, type, false);
        app().PowerUpUsed(20, type, type == BOMB);
        EXPECT_EQ(database().GetUserProfile().value().*uses, 1);
        EXPECT_EQ(sent("analytics", "spend_virtual_currency").back(), Json::object({{spend, 20}}));
        const auto reports = sent("attribution", event);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["dis"].asString(), type == BOMB ? "game end" : "game play");
        EXPECT_EQ(reports[0]["val"], Json("20"));
    }
    // An unknown type is charged all the same: five uses at 20 and this one at 30 leave 170.
    app().PowerUpUsed(30, 999, false);
    EXPECT_EQ(storedStars(), 170);
}

TEST_F(Milestones, TheRewardFollowsTheExponentAndTheTestGroup) {
    // The usual reward is 30 up to exponent 10 and one more per step, so 608 gives 628. Groups B
    // to E of PUPriceChange climb more slowly: B adds half as much, 30 + 5 = 35 at 20, and loses
    // the fraction at 11.
    const struct {
        std::string test;
        std::string group;
        int exp;
        int reward;
    } cases[] = {
        {"default", "_A", 9, 30},        {"default", "_A", 10, 30},       {"default", "_A", 11, 31},
        {"default", "_A", 608, 628},     {"BoardSize", "_B", 20, 40},     {"PUPriceChange", "_A", 20, 40},
        {"PUPriceChange", "_B", 11, 30}, {"PUPriceChange", "_B", 20, 35}, {"PUPriceChange", "_C", 10, 30},
        {"PUPriceChange", "_C", 30, 37}, {"PUPriceChange", "_D", 24, 33}, {"PUPriceChange", "_E", 40, 34},
    };
    for (const auto& [test, group, exp, reward] : cases) {
        profile().abTest = test;
        profile().abTestId = test + group;
        EXPECT_EQ(app().getMileStoneDef(exp).value().reward, reward) << test << group << " at " << exp;
    }
}

TEST_F(Milestones, AreCongratulatedThenOfferedOneDoubleUpInEachGame) {
    globals().rewardMulti = 5;
    app().MileStoneOffered(app().getMileStoneDef(12).value(), true);
    EXPECT_EQ(storedStars(), 300 + 5 * 32);

    // The call above paid the congratulation, 5 x 32 = 160. The same block now comes back as a
    // double-up, which costs duCost when accepted and is not offered again in this game.
    const auto offer = app().getMileStoneDef(12).value();
    EXPECT_EQ(std::pair(offer.offers, offer.availed), std::pair(1, 1));
    app().MileStoneOffered(offer, true);
    const int balance = 460 - offer.duCost;
    EXPECT_EQ(storedStars(), balance);
    EXPECT_FALSE(app().getMileStoneDef(12));

    // The doubled block goes straight to its own double-up, which is declined.
    app().MileStoneOffered(app().getMileStoneDef(13).value(), false);
    EXPECT_FALSE(app().getMileStoneDef(13));
    EXPECT_EQ(storedStars(), balance);
    EXPECT_EQ(profile().du, 1);
    EXPECT_EQ(sent("attribution", "Du_Shown").size(), 3u);
    EXPECT_EQ(sent("attribution", "Du_Max_Avail").size(), 2u);

    // A finished game clears the record of offers, so 13 is back at its congratulation and pays 30
    // + 3, without the multiplier used earlier.
    app().GameOver(0, false);
    app().MileStoneOffered(app().getMileStoneDef(13).value(), false);
    EXPECT_EQ(storedStars(), balance + 33);
}

TEST_F(Milestones, InfinityInactiveRowsAndHeadStartsSkipTheirOffers) {
    // This credits 628 even though it is declined, and uses the block up. The final balance relies
    // on it: 300 + 628 - 200 - 28 = 700.
    app().MileStoneOffered(app().getMileStoneDef(608).value(), false);
    database().SaveMileStone({.blockExp = 609, .status = Status::YES});
    database().SaveMileStone({.blockExp = 15, .status = Status::NO});
    for (const int exp : {2, 15, 608, 609})
        EXPECT_FALSE(app().getMileStoneDef(exp)) << exp;
    EXPECT_TRUE(app().getSecondLastMAXExpDUDef(15));
    EXPECT_EQ(app().getNextMileStoneExp(14), 16);
    EXPECT_EQ(app().getNextMileStoneExp(609), 0);

    app().StartUpPowerUpUsed(0, 11);
    app().StartUpPowerUpUsed(200, 12);
    app().StartUpPowerUpUsed(28, 2);
    // A free head start leaves the congratulation at 11 in place, while the paid one at 12 goes
    // straight to the double-up.
    EXPECT_EQ(app().getMileStoneDef(11).value().offers, 0);
    EXPECT_EQ(app().getMileStoneDef(12).value().offers, 1);
    EXPECT_EQ(storedStars(), 700);
    EXPECT_EQ(sent("analytics", "spend_virtual_currency").at(0), Json::object({{"Head Start", 200}}));
}

TEST_F(Milestones, TheSecondLastBlockIsOfferedTwiceUntilADoubleUpOrANewGame) {
    profile().exp = 20;
    const auto offersLeft = [] {
        // Each successful call uses up an offer, so counting them spends them. The limit of 5
        // keeps an endless offer from hanging the loop.
        int count = 0;
        while (count < 5 && app().doShowSecondLastMAXExpDUOffer(19))
            ++count;
        return count;
    };
    EXPECT_FALSE(app().doShowSecondLastMAXExpDUOffer(18));
    EXPECT_FALSE(app().doShowSecondLastMAXExpDUOffer(20));
    EXPECT_EQ(offersLeft(), 2);

    // Declining costs nothing and accepting takes the 120. Neither renews the two offers already
    // spent; a milestone double-up or a finished game does.
    app().SecondLastMAXExpDUAvailed(90, false);
    app().SecondLastMAXExpDUAvailed(120, true);
    EXPECT_EQ(storedStars(), 180);
    EXPECT_EQ(profile().du, 1);
    EXPECT_EQ(offersLeft(), 0);

    app().MileStoneOffered({.blockExp = 20, .offers = 1}, true);
    EXPECT_EQ(offersLeft(), 2);
    app().GameOver(0, true);
    EXPECT_EQ(offersLeft(), 2);
}

TEST_F(Milestones, TheOfferOnTheBoardIsPacedByTheInstallAndItsInterval) {
    profile().exp = 20;
    // With 20 as the highest block, tag1 sets how far below it the offer lies, 20 - 3 = 17; tag2
    // is the timer and tag3 the interval. While the offer is held back, a default of one below,
    // 19, is returned.
    FeaturesConfig row{.type = FeaturesTypes::DoubleUpFeature, .status = 100, .tag1 = "3", .tag2 = "7", .tag3 = "900"};
    database().SaveFeaturesConfig(row);
    const auto offer = [] {
        const auto [isActive, exp, timerSec, interval, cost] = app().getDoubleUpOffer();
        return std::tuple(isActive, exp, timerSec, interval, cost);
    };
    skip(5 * minute - 1);
    EXPECT_EQ(offer(), std::tuple(false, 19, 10, 0, 150));
    skip(1);
    EXPECT_EQ(offer(), std::tuple(true, 17, 7, 900, 200));

    app().onBlockDoubleUpOfferShown(app().getDoubleUpOffer());
    // The interval has to be exceeded, not just reached: after exactly 900 seconds the offer is
    // still held back.
    skip(900);
    EXPECT_EQ(offer(), std::tuple(false, 19, 10, 0, 200));
    skip(1);
    EXPECT_TRUE(app().getDoubleUpOffer().isActive);

    row.status = Status::NO;
    // Taking the smallest int from 20 would overflow, so the block is held at INT_MAX.
    row.tag1 = "-2147483648";
    row.tag3 = "";
    database().SaveFeaturesConfig(row);
    EXPECT_EQ(offer(), std::tuple(false, INT_MAX, 7, 0, 200));
    uiGlobals().isBlockDoubleUpTestActive = true;
    EXPECT_TRUE(app().getDoubleUpOffer().isActive);
}

TEST_F(Tally, EachCycleIsAddedOnceToWhatTheProfileHeld) {
    // Merging 6, 7, 6 gives two of 6 and one of 7. A block already stored is added to, so 4
    // becomes 5, new ones go at the end, and a count at INT_MAX stays there.
    const std::pair<const char*, const char*> cases[] = {
        {"", R"([{"block":6,"count":2},{"block":7,"count":1}])"},
        {"null", R"([{"block":6,"count":2},{"block":7,"count":1}])"},
        {R"([{"block":7,"count":4}])", R"([{"block":7,"count":5},{"block":6,"count":2}])"},
        {R"([{"block":6,"count":2147483647}])", R"([{"block":6,"count":2147483647},{"block":7,"count":1}])"},
    };
    for (const auto& [stored, expected] : cases) {
        profile().blocks = stored;
        // Drops the tally held in memory, so that the next cycle starts from the text just put in
        // the profile.
        globals().userBlocksCollected.reset();
        for (const int exp : {6, 7, 6})
            app().onSingleMerge(exp);
        app().onMergeCycleComplete();
        app().onMergeCycleComplete();
        EXPECT_EQ(toJson(globals().userBlocksCollected.value()).dump(), expected);
    }
}

TEST_F(Tally, AnUnreadableOneIsNotReplaced) {
    profile().blocks = R"([{"block":7,)";
    app().onSingleMerge(6);
    app().onMergeCycleComplete();
    EXPECT_FALSE(globals().userBlocksCollected);
}

TEST_F(Tally, TheEndOfAGameIsPushedAndReportedWithItsPlayTime) {
    wait(1);
    for (const auto& [isReset, event] : {std::pair{true, "Game_Reset"}, {false, "Game_Over"}}) {
        const auto pushes = calls("SaveUserProfile");
        // 12.9 + 30 seconds are reported as 42, with the fraction dropped. The second round
        // reports 42 again, so ending a game has to clear the time.
        app().savePlayTime(12.9);
        app().savePlayTime(30);
        app().GameOver(5, isReset);
        wait(0.1);
        EXPECT_EQ(calls("SaveUserProfile"), pushes + 1);
        ASSERT_EQ(sent("attribution", event).size(), 1u);
        EXPECT_EQ(sent("attribution", event)[0]["PlayTime"], Json("42"));
    }

    // Offline the session stays open and adds the games up.
    setOnline(false);
    globals().userSession = {};
    app().GameOver(20, false);
    app().GameOver(30, true);
    EXPECT_EQ(globals().userSession.playTime, 50);
    EXPECT_EQ(globals().userSession.level, 2);
}

} // namespace
} // namespace zentiq
