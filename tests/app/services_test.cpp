/*
 * Checks the small app services one at a time: version parsing, default settings, the country
 * list, record parsing, events, scheduling and the picture cache. Tests that need stored settings,
 * a clock or files run in a fixture built on PlatformTest. The notice tests append one letter per
 * callback to a shared string, so a single comparison shows which callbacks ran and in what order.
 * Time is moved by wait and skip, and the expected results follow from adding up those amounts.
 */
#include "app/countries.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/image_cache_manager.h"
#include "app/records/record_json.h"
#include "app/scheduler.h"
#include "app/utillites.h"
#include "engine/time/timeline.h"
#include "platform/files.h"
#include "support/game_test.h"

#include <utime.h>

namespace zentiq {
namespace {

using GlobalsTest = PlatformTest;

// Dots do not separate numbers here: "251" and "2.5.1" give the same version, and "2.10" is read
// as the digits 2, 1 and 0, so a part of two digits cannot be expressed.
TEST_F(GlobalsTest, EveryDigitOfTheVersionStandsAlone) {
    for (const auto& [given, text, number] :
         {std::tuple{"2.5.1", "2.5.1", 251}, {"251", "2.5.1", 251}, {"2.10", "2.1.0", 210}}) {
        const Globals state(given);
        EXPECT_EQ(state.AppVersion, text);
        EXPECT_EQ(state.AppVersionNumeric, number);
    }
}

TEST_F(GlobalsTest, AFirstLaunchStoresTheDefaultSettingsAndOnlyOneMeansOn) {
    launch();
    Utillites::loadSettings();
    // The -1 fallback tells a key that was never stored from one stored as 0, as music is.
    for (const auto& [key, value] : {std::pair{"music", 0}, {"sounds", 1}, {"vibrate", 1}, {"themeId", 701}})
        EXPECT_EQ(prefs().getInt(key, -1), value) << key;
    EXPECT_TRUE(globals().gameSettings.sounds && globals().gameSettings.vibrate);

    // A value of 2 is not zero, yet it must count as off.
    prefs().setInt("music", 2);
    prefs().setInt("sounds", 0);
    Utillites::loadSettings();
    EXPECT_FALSE(globals().gameSettings.music || globals().gameSettings.sounds);
}

TEST(Countries, RunFromAfghanistanToZimbabwe) {
    ASSERT_EQ(countries().size(), 249u);
    EXPECT_EQ(countries()[1].name, "Åland Islands");
    EXPECT_EQ(countries().back().code, "ZW");
    // Both lookups must reach the same entry, so a code or name that occurred twice would fail
    // here.
    for (const auto& country : countries())
        ASSERT_EQ(countryByCode(country.code), countryByName(country.name)) << country.name;
    EXPECT_EQ(countryByName("UnKnown"), nullptr);
    for (const auto& [code, name] : {std::pair{"CZ", "Czech Republic"},
                                     {"MK", "Macedonia, the Former Yugoslav Republic of"},
                                     {"SZ", "Swaziland"},
                                     {"TR", "Turkey"},
                                     {"SK", "Slovakia"}})
        EXPECT_EQ(countryByCode(code)->name, name);
    // These compare positions in the list, which follows names rather than codes: Macao comes
    // before Macedonia, and Svalbard before Swaziland.
    EXPECT_LT(countryByCode("MO"), countryByCode("MK"));
    EXPECT_LT(countryByCode("SJ"), countryByCode("SZ"));
}

TEST(Records, TagsOfAnyKindBecomeText) {
    const auto row = parseList<FeaturesConfig>(R"([{"type": "7", "tag1": {"DailyReward": [{"id": 4}]}, "tag2": 30,
        "tag3": "5", "tag4": null, "actDt": "2026-01-02T03:04:05", "unknown": 1}])")
                         .at(0);
    EXPECT_EQ(row.type, 7);
    EXPECT_EQ(ListOfDailyReward::parse(row.tag1).DailyReward.at(0).id, 4);
    // The number 30 turns into text, the string stays as it is and null becomes an empty string.
    EXPECT_EQ(row.tag2 + "|" + row.tag3 + "|" + row.tag4, "30|5|");
    EXPECT_EQ(row.actDt, DateTime(2026, 1, 2, 3, 4, 5));
}

TEST(Records, TheWrongShapeIsRefused) {
    // 3000000000 is past the largest 32-bit int, 2147483647, so it must throw rather than wrap.
    for (const char* text : {"", "{}", "[1]", R"([{"type":"x"}])", R"([{"type":3000000000}])", R"([{"dt":"soon"}])"})
        EXPECT_THROW(parseList<FeaturesConfig>(text), std::invalid_argument) << text;
}

TEST(Records, APictureAddressTakesOnlyAPlainId) {
    EXPECT_EQ(BaseProfile{.facebookId = "42"}.getNewImageUrl(), "/42/picture?type=large");
    EXPECT_EQ(BaseProfile{.facebookId = "../me"}.getNewImageUrl(), "");
    EXPECT_EQ(BaseProfile{}.getNewImageUrl(), "");
}

class NoticesTest : public PlatformTest {
protected:
    // The callback holds a reference to the caller's string, so it must not run after that string
    // is gone.
    static Callback<> note(const Owner& by, std::string& notes, char letter) {
        return {&by, [&notes, letter] { notes += letter; }};
    }

    EventBusManager bus;
    SchedulerManager scheduler;
    std::string notes;
};

TEST_F(NoticesTest, ListenersHearTheirOwnEventUntilTheyLeave) {
    const Owner other;
    EventBusManager::subscribe(EvtType::ThemeChange, note(owner, notes, 'a'));
    EventBusManager::subscribe(EvtType::ThemeChange, note(other, notes, 'b'));
    EventBusManager::subscribe(EvtType::OnBannerLoaded, note(owner, notes, 'c'));
    EventBusManager::publishEvent(EvtType::ThemeChange);
    EventBusManager::unSubscribe(EvtType::ThemeChange, &owner);
    for (const auto type : {EvtType::ThemeChange, EvtType::GiftAvailable, EvtType::OnBannerLoaded})
        EventBusManager::publishEvent(type);
    // The first publish gives "ab". After the owner leaves ThemeChange the next one adds "b",
    // GiftAvailable has no listener, and "c" still arrives because leaving one event keeps the
    // owner's other subscriptions.
    EXPECT_EQ(notes, "abbc");
}

TEST_F(NoticesTest, ScheduledActionsRunOnThePassAfterTheirInterval) {
    // Starting half a second in puts the due time at 2.5, between two passes: nothing has run at
    // 2.9, and both actions run by 3.0.
    wait(0.5);
    SchedulerManager::addNewEvent(
        {&owner, [this] { SchedulerManager::addNewEvent(note(owner, notes, 'n'), 0, false); }}, 2, false);
    SchedulerManager::addNewEvent(note(owner, notes, 'r'), 2, true);
    wait(2.4);
    EXPECT_EQ(notes, "");
    wait(0.1);
    // The action added during the pass has no interval to wait for, but still comes after "r",
    // which was already in the queue.
    EXPECT_EQ(notes, "rn");
    wait(4);
    EXPECT_EQ(notes, "rnrr");
    // Renewing the owner cuts off the callbacks tied to it, so the repeating action stays silent.
    owner.renew();
    wait(4);
    EXPECT_EQ(notes, "rnrr");
}

TEST_F(NoticesTest, AScheduledActionThatThrowsNeverRunsAgain) {
    expectedFaults = 1;
    SchedulerManager::addNewEvent({&owner, [] { throw std::runtime_error("on purpose"); }}, 1, true);
    SchedulerManager::addNewEvent(note(owner, notes, 'r'), 1, true);
    wait(3);
    EXPECT_EQ(notes, "rrr");
}

TEST_F(NoticesTest, TheSchedulerSleepsUntilSomethingIsDueButNoticesAClockThatJumps) {
    SchedulerManager::addNewEvent(note(owner, notes, 'x'), 30, false);
    wait(2);
    EXPECT_NEAR(Timeline::instance().idleTime(), 28, 0.01);
    skip(60);
    wait(1);
    EXPECT_EQ(notes, "x");
    EXPECT_EQ(Timeline::instance().idleTime(), never);
}

class ImageCacheTest : public PlatformTest {
protected:
    void addImage(const std::string& name, double hoursSinceWrite, double hoursSinceAccess = 0) {
        const std::string path = files.path("Images/" + name);
        fclose(fopen(path.c_str(), "w"));
        // The fields of utimbuf are access time first, then modification time, the reverse of this
        // method's parameters.
        const utimbuf times{now().addHours(-hoursSinceAccess).unixSeconds(),
                            now().addHours(-hoursSinceWrite).unixSeconds()};
        utime(path.c_str(), &times);
    }

    size_t imageCount() const { return files.list("Images").size(); }

    platform::Files& files = platform::Files::instance();
};

TEST_F(ImageCacheTest, PicturesOlderThanADayGoOnceADay) {
    ImageCacheManager::checkAndUpdateImagesStorage();
    ASSERT_TRUE(files.exists("Images"));
    // At 23 hours the daily check is not due again, so even the picture written 25 hours ago
    // stays. Two hours later it is due, and "recent" is then 23 hours old, still under a day.
    skip(23 * 3600);
    addImage("old", 25);
    addImage("recent", 21);
    ImageCacheManager::checkAndUpdateImagesStorage();
    EXPECT_EQ(imageCount(), 2u);
    skip(2 * 3600);
    ImageCacheManager::checkAndUpdateImagesStorage();
    EXPECT_FALSE(files.exists("Images/old"));
    EXPECT_TRUE(files.exists("Images/recent"));
}

TEST_F(ImageCacheTest, ACrowdedFolderLosesUnusedPicturesFirst) {
    files.createFolder("Images");
    // Access times lie one minute apart, the furthest about 8 hours 19 minutes back, so "unused"
    // is the only picture untouched for more than a day.
    for (int index = 0; index < 500; ++index)
        addImage(std::to_string(index), 0, index / 60.0);
    addImage("unused", 0, 25);
    ImageCacheManager::checkImagesStorageLimit();
    EXPECT_EQ(imageCount(), 500u);

    // This makes 501 pictures again, now with none untouched for a day, and the check removes 100
    // of them rather than just the one above 500.
    addImage("one more", 0);
    ImageCacheManager::checkImagesStorageLimit();
    EXPECT_EQ(imageCount(), 401u);
    EXPECT_TRUE(files.exists("Images/99"));
    EXPECT_FALSE(files.exists("Images/98"));
}

} // namespace
} // namespace zentiq
