/*
 * Checks the daily gift, wheel, rewards and quests against a clock that the tests move by hand. A
 * test sets or skips the time, claims something through app() or the quest manager, and then asks
 * what is on offer; a relaunch in between shows what was stored. The helpers of the two fixtures
 * turn the answers into counts or plain lists. Expected balances build on the 300 stars that the
 * profile starts with.
 */
#include "app/pref_keys.h"
#include "online/ads/ads_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "support/rewards_fixture.h"
#include "support/time_zone.h"

#include <set>

namespace zentiq {
namespace {

class DailyFeatures : public RewardsFixture {
protected:
    static void claimGiftAndSpin() {
        app().availDailyGift({.itemQty = 70});
        app().availWheelReward(30);
    }

    // Adds two bools: 2 when both can be claimed, 0 when neither can.
    static int claimsDue() { return app().isDailyGiftsAvailable() + app().isWheelAvailable(); }

    static std::pair<int, int> rangeOfGifts() {
        std::set<int> amounts;
        // The amounts are random, so their range is found by drawing: 2000 draws over ranges less
        // than a hundred wide leave little chance of missing an end.
        for (int draw = 0; draw < 2000; ++draw)
            amounts.insert(app().getDailyGifts().at(draw % 3).itemQty);
        return {*amounts.begin(), *amounts.rbegin()};
    }

    /// March 2026, with `itemQty` at 25 for each day.
    static FeaturesConfig month(int days) {
        auto list = Json::array();
        // Row 2, for example, gets the id 20260302 and the amount 50, which later takes the place
        // of XXX in "Got XXX".
        for (int order = 1; order <= days; ++order)
            list.push(Json::object({{"id", 20260300 + order}, {"itemQty", 25 * order}, {"itemOrder", order}}));
        const auto document = Json::object({{"DailyReward", list}}).dump();
        return {.type = 202603, .title = "March", .tag1 = document, .tag2 = "Got XXX", .tag3 = "2026", .tag4 = "3"};
    }

    static std::vector<int> ladderMarks() {
        std::vector<int> marks;
        for (const auto& row : app().GetDailyRewardsListLocal())
            marks.push_back(row.isActive);
        return marks;
    }
};

class Quests : public RewardsFixture {
protected:
    static DailyQuestManager& quests() { return DailyQuestManager::instance(); }

    // Takes a pointer to a member, so one loop serves all fields. The values follow the order of
    // the quests: the whole day first, then Merge, Block, powerups and Video.
    static std::vector<int> column(int DailyQuestData::*field) {
        std::vector<int> values;
        for (const auto& quest : quests().getToadayQuest())
            values.push_back(quest.*field);
        return values;
    }

    static std::vector<int> progress() { return column(&DailyQuestData::progress); }
    static std::vector<int> statuses() { return column(&DailyQuestData::status); }
};

TEST_F(DailyFeatures, TheGiftAndTheWheelComeOncePerDateEvenAcrossARestart) {
    // One minute before midnight, so the single minute skipped at the end brings a new date long
    // before 24 hours have passed.
    setNow(DateTime(2026, 3, 4, 23, 59, 0));
    EXPECT_EQ(claimsDue(), 2);
    app().availDailyGift({.itemQty = 70});
    EXPECT_FALSE(app().isDailyGiftsAvailable());
    EXPECT_TRUE(app().isWheelAvailable());
    app().availWheelReward(30);
    EXPECT_EQ(sent("attribution", "LuckyWheel").size(), 1u);

    relaunch();
    EXPECT_EQ(std::pair(profile().stars, profile().drCount), std::pair(400, 2));
    EXPECT_EQ(claimsDue(), 0);
    skip(minute);
    EXPECT_EQ(claimsDue(), 2);
}

TEST_F(DailyFeatures, SettingTheClockBackEarnsNothing) {
    claimGiftAndSpin();
    // The date now differs from that of the claims, so a mere comparison for inequality would
    // wrongly offer both again.
    skip(-day);
    EXPECT_EQ(claimsDue(), 0);
    // A spin that a video pays for needs no new day.
    app().availWheelReward(30);
    // Back on the date of the first claims. Had the spin on the earlier date moved the stored date
    // back, the wheel would be free again here.
    skip(day);
    EXPECT_EQ(claimsDue(), 0);
}

TEST_F(DailyFeatures, ADayIsACalendarDateWhenSummerTimeChanges) {
    // In Havana and Santiago the clocks change at midnight.
    const std::pair<const char*, DateTime> changes[] = {
        {"America/Havana", {2026, 3, 8}},   {"Europe/Berlin", {2026, 3, 29}},  {"America/Santiago", {2026, 4, 4}},
        {"America/Santiago", {2026, 9, 6}}, {"Europe/Berlin", {2026, 10, 25}}, {"America/Havana", {2026, 11, 1}},
    };
    for (const auto& [name, date] : changes) {
        SCOPED_TRACE(name + date.format(" yyyy-MM-dd"));
        const TimeZone zone(name);
        // The checks fall at 1:30, at 23:54 and at 0:06 of the next date. The claims must stay
        // used up until midnight and no longer, although these days last 23 or 25 hours.
        setNow(date.addHours(1.5));
        EXPECT_EQ(claimsDue(), 2);
        claimGiftAndSpin();
        setNow(date.addHours(23.9));
        EXPECT_EQ(claimsDue(), 0);
        setNow(date.addHours(24.1));
        EXPECT_EQ(claimsDue(), 2);
    }
}

TEST_F(DailyFeatures, AClaimKeepsTheScoreOfTheGameInProgress) {
    profile().score = "4096";
    claimGiftAndSpin();
    app().availDailyQuestReward(100, DailyQuestTypes::Merge);
    app().availDailyQuestReward(150, DailyQuestTypes::All);
    EXPECT_EQ(profile().score, "4096");
    // 650 is 300 + 70 + 30 + 100 + 150. drCount is 2, as after the gift and the wheel alone, so
    // quest rewards do not raise it.
    EXPECT_EQ(std::pair(storedStars(), profile().drCount), std::pair(650, 2));
    EXPECT_EQ(sent("attribution", "DailyQuest").size(), 1u);
}

TEST_F(DailyFeatures, TheGiftIsLargerWithAVideoAndThenGrowsWithTheGame) {
    const auto expectRange = [](int least, int most) {
        // Rounding up all but never gives the lower bound itself.
        const auto [lowest, highest] = rangeOfGifts();
        EXPECT_TRUE(lowest == least || lowest == least + 1) << lowest;
        EXPECT_EQ(highest, most);
    };
    profile().exp = 20;
    expectRange(60, 90);
    // exp stays at 20 over this wait, so the step from 60-90 to 145-220 comes from the video that
    // is now ready.
    wait(1);
    ASSERT_TRUE(ads().isRewardedVideoAvailable());
    expectRange(145, 220);
    profile().exp = 8;
    expectRange(125, 200);

    const auto boxes = app().getDailyGifts();
    // Three boxes of one call share the same amount, so it makes no difference which of them is
    // picked.
    EXPECT_EQ(std::ranges::count(boxes, boxes.at(0).itemQty, &DailyGift::itemQty), 3);
}

TEST_F(DailyFeatures, TheGiftShowsOnReturnOnceADayFromTheSecondDay) {
    EXPECT_FALSE(app().doShowDailyGiftsFromBG());
    skip(day);
    // Asking uses up the day's showing, so the same call right after it answers false.
    EXPECT_TRUE(app().doShowDailyGiftsFromBG());
    EXPECT_FALSE(app().doShowDailyGiftsFromBG());
}

TEST_F(DailyFeatures, TheRewardPopupIsThrottledWhileTheRewardItselfIsNot) {
    // The waits add up: the popup comes after 5 minutes, then 6 hours after it last came, exact to
    // the second. A positive answer starts the next wait, hence the false at 0 seconds after it.
    const std::pair<double, bool> waits[] = {
        {0, false}, {5 * minute - 1, false}, {1, true}, {0, false}, {6 * hour - 1, false}, {1, true},
    };
    for (const auto& [seconds, popup] : waits) {
        skip(seconds);
        EXPECT_EQ(app().isNewDailyRewardAvailable(true), popup) << now().format();
        EXPECT_TRUE(app().isNewDailyRewardAvailable(false));
    }

    for (int claims = 1; claims <= 11; ++claims) {
        prefs().setDateTime(UIGlobals::lastDailyRewardGotDTKey, now());
        app().drAvail(3);
        EXPECT_FALSE(app().isNewDailyRewardAvailable(false));
        skip(day);
        EXPECT_TRUE(app().isNewDailyRewardAvailable(false));
        // From the eleventh claim on the popup stays away, though the reward itself is still
        // offered.
        EXPECT_EQ(app().isNewDailyRewardAvailable(true), claims < 11);
    }
    // Another change to the profile comes before the relaunch and must not undo what drAvail has
    // set.
    app().giveCurrency(10);
    relaunch();
    EXPECT_EQ(std::pair(profile().drCount, profile().lastDRAvailedID), std::pair(11, 3));
    // The eleventh claim came 6 hours, 5 minutes and ten skipped days after the start; the skip
    // that followed it does not count.
    EXPECT_EQ(profile().lastDRAvailedDT, "2026-03-14 16:05:00");
}

TEST_F(DailyFeatures, AShortAbsenceDoesNotUseUpTheRewardPopup) {
    wait(1);
    // Set ten minutes ahead, so the skips make absences of 4 and then 6 minutes. At the first, the
    // popup's own 5 minutes are already over, so the absence is what refuses it. Had that call
    // started the 6-hour wait, the second would refuse too.
    globals().appBGDT = now().addMinutes(10);
    skip(14 * minute);
    EXPECT_FALSE(app().doShowDRFromBG());
    skip(2 * minute);
    EXPECT_TRUE(app().doShowDRFromBG());
}

TEST_F(DailyFeatures, TheMonthLadderOpensOneRowADayAndKeepsItsClaims) {
    auto damaged = month(4);
    // Without its last character the document is not valid JSON. The list then stays empty, and
    // asking for it sends one more request.
    damaged.tag1.pop_back();
    app().HandleDailyRewardResponseFromCloud(damaged);
    const auto fetches = calls("GetConfigs");
    EXPECT_TRUE(app().GetDailyRewardsListLocal().empty());
    EXPECT_EQ(calls("GetConfigs"), fetches + 1);

    setNow(DateTime(2026, 3, 28, 9, 0, 0));
    app().HandleDailyRewardResponseFromCloud(month(4));
    // Only the first row is marked 100. Once it is given, no row is until the next day, when the
    // second one takes the mark.
    EXPECT_EQ(ladderMarks(), (std::vector{100, -100, -100, 0}));
    // A copy of the four rows, which the later claims still use after the five-row month has
    // replaced them.
    const auto rows = app().GetDailyRewardsListLocal();
    EXPECT_EQ(rows.at(1).confMsg, "Got 50");

    EXPECT_FALSE(app().isTodayDailyRewardAvailed());
    app().GiveDailyReward(rows[0], false);
    app().HandleDailyRewardResponseFromCloud(month(5));
    EXPECT_TRUE(app().isTodayDailyRewardAvailed());
    EXPECT_EQ(ladderMarks(), (std::vector{-100, -100, -100, -100, 0}));
    skip(day);
    EXPECT_EQ(ladderMarks(), (std::vector{-100, 100, -100, 0, 0}));

    app().GiveDailyReward(rows[2], true);
    app().GiveDailyReward(rows[3], true);
    // `true` multiplies by a factor that depends on the row: 75 counts three times, 100 twice.
    // With the plain 25 that makes 750.
    EXPECT_EQ(storedStars(), 300 + 25 + 3 * 75 + 2 * 100);
    // The event carries the plain 100 of the fourth row, not the 200 that it added.
    EXPECT_EQ(sent("analytics", "earn_virtual_currency").back(), Json::object({{"每日奖励", 100}}));
}

TEST_F(Quests, EachDayIsBuiltFromItsWeekdayAndTheHighestBlock) {
    // The third target lies 4 or 6 above maxExp, as 16 does for 12. For 603 it is just 6 and the
    // status is -100; the first target, the number of other quests to finish, then drops from 4 to
    // 3.
    const struct {
        int dayOfMarch;
        int maxExp;
        std::vector<int> targets;
        std::vector<int> rewards;
    } days[] = {
        {8, 8, {4, 800, 14, 2, 3}, {150, 125, 100, 100, 100}},
        {9, 12, {4, 400, 16, 2, 2}, {150, 100, 100, 100, 100}},
        {10, 604, {4, 400, 608, 2, 3}, {150, 100, 100, 100, 100}},
        {11, 9, {4, 400, 13, 2, 1}, {150, 100, 100, 100, 50}},
        {14, 603, {3, 400, 6, 2, 3}, {150, 150, 100, 100, 100}},
        {15, 9, {4, 800, 15, 2, 3}, {150, 125, 100, 100, 100}},
    };
    for (const auto& [dayOfMarch, maxExp, targets, rewards] : days) {
        SCOPED_TRACE(dayOfMarch);
        setNow(DateTime(2026, 3, dayOfMarch));
        quests().init(maxExp);
        EXPECT_EQ(column(&DailyQuestData::target), targets);
        EXPECT_EQ(column(&DailyQuestData::reward), rewards);
        EXPECT_EQ(statuses(), (std::vector{0, 0, maxExp == 603 ? -100 : 0, 0, 0}));
    }
    EXPECT_TRUE(
        prefs()
            .getString(PrefKeys::dailyQuestDataKey)
            .starts_with(
                R"({"DailyQuestDataList":[{"type":10,"target":4,"reward":150,"progress":0,"status":0,"title":"COMPLETE ALL)"));
}

TEST_F(Quests, ProgressCompletesEachOnceAndThenTheWholeDay) {
    using namespace DailyQuestTypes;
    quests().init(1);
    for (const auto& [type, count] : {std::pair{Merge, 399}, {Block, 12}, {Block, 13}, {powerups, 1}, {hammer, 1}})
        quests().updateDailyQuestData(type, count);
    // Block keeps the highest value reported, 13 after 12, while Merge and powerups add up. hammer
    // belongs to no quest here and changes nothing.
    EXPECT_EQ(progress(), (std::vector{0, 399, 13, 1, 0}));
    EXPECT_FALSE(quests().isAnyDailyQuestCompleted());

    for (const auto& [type, count] : {std::pair{Merge, 5}, {Merge, 5}, {Block, 15}, {powerups, 1}})
        quests().updateDailyQuestData(type, count);
    // Progress stops at the target: 399 + 5 + 5 stays at 400, and 15 at 14. The first entry counts
    // the finished quests, and the second 5 for Merge does not count that quest twice.
    EXPECT_EQ(progress(), (std::vector{3, 400, 14, 2, 0}));
    EXPECT_EQ(statuses(), (std::vector{0, 100, 100, 100, 0}));
    EXPECT_TRUE(quests().isAnyDailyQuestCompleted());

    // A highest block of 11 moves the target to 15 and reopens the finished Block quest, so the
    // first entry falls from 3 to 2.
    quests().resetMaxBlock(11);
    EXPECT_EQ(progress(), (std::vector{2, 400, 0, 2, 0}));
    EXPECT_EQ(quests().getTargetBlockExp(), 15);

    quests().updateDailyQuestData(Block, 15);
    // Finishing Block and Video brings the first entry to its 4, which completes it without a call
    // of its own.
    quests().updateDailyQuestData(Video, 1);
    auto list = quests().getToadayQuest();
    EXPECT_EQ(statuses(), std::vector(5, DailyQuestStatus::Completed));
    for (auto& quest : list)
        quest.status = DailyQuestStatus::Collected;
    quests().saveDailyQuestData(list);
    relaunch();
    EXPECT_EQ(statuses(), std::vector(5, DailyQuestStatus::Collected));
}

TEST_F(Quests, TheDayLastsUntilMidnightASignInOrDamage) {
    const auto store = [](const char* text) {
        return [text] { prefs().setString(PrefKeys::dailyQuestDataKey, text); };
    };
    // The changes run in this order on one clock: a day back keeps the quests, and two days on
    // from there is a day past the start.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[this] { relaunch(); }, true},
        {[this] { skip(-day); }, true},
        {[this] { skip(2 * day); }, false},
        {[] { quests().onFBEvent(); }, false},
        {[] { prefs().remove(PrefKeys::dailyQuestDataKey); }, false},
        {store(R"({"DailyQuestDataList":[{"type":10)"), false},
        {store(R"({"DailyQuestDataList":[]})"), false},
        {store("null"), false},
    };
    quests().init(1);
    quests().updateDailyQuestData(DailyQuestTypes::Video, 1);
    for (int index = 0; const auto& [change, isKept] : changes) {
        change();
        quests().init(1);
        EXPECT_EQ(progress().at(4), isKept ? 1 : 0) << "change " << index++;
        // Brings the progress back to 1 after a change that lost it, so the next one has something
        // to lose.
        quests().updateDailyQuestData(DailyQuestTypes::Video, 1);
    }
}

TEST_F(Quests, ADayLoadedOnDemandTakesItsBlockFromTheSavedGame) {
    const std::pair<const char*, int> saves[] = {{"", 14}, {R"({"maxBlockExp":20})", 24}, {"{oops", 14}};
    for (const auto& [savedGame, target] : saves) {
        relaunch();
        // Drops the day's quests, so getTargetBlockExp has to build them anew from savedGame. With
        // 20 saved the target is 24; without a readable value it is 14.
        quests().onFBEvent();
        profile().savedGame = savedGame;
        EXPECT_EQ(quests().getTargetBlockExp(), target) << savedGame;
    }
}

} // namespace
} // namespace zentiq
