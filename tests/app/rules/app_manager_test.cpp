/*
 * Drives the app manager's start-up, sessions, profile pushes, schedule, popups and test groups by
 * rules of time and stored configuration, and checks both the requests sent and the state left
 * behind. Requests end in a server that notes them and never replies, so whatever depends on an
 * answer stays pending unless a test calls the reply handler itself. The usual course is start(),
 * then configure() to store a feature row, then skip() to the edge of a time limit, then the call
 * under test. Reading the server's notes also clears them, so each check sees only what was sent
 * since the last one.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/records/pop_up.h"
#include "app/records/record_json.h"
#include "app/storage/database_manager.h"
#include "engine/scene/stage.h"
#include "platform/http.h"
#include "platform/lifecycle.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <set>

namespace zentiq {
namespace {

using testing::ElementsAre;

// Times in these tests are in seconds, the unit that skip() takes.
constexpr double minute = 60;
// Rows meant for a later version are hidden from this one, as if they were missing.
constexpr int unreleasedVersion = 999;
constexpr double hour = 60 * minute;

/// Notes every request and answers none.
class SilentServer : public platform::HttpTransport {
public:
    // The callback is left unnamed and is never called, so each request stays unanswered. A
    // location lookup is known by its URL; the other calls go under their apiSubType.
    void send(platform::HttpRequest request, platform::HttpCallback) override {
        const bool isLookup = request.url.find("/json/?key=") != std::string::npos;
        payloads.emplace(isLookup ? "location" : request.field("apiSubType"), request.field("data"));
    }

    /// The payloads of that call since the last time.
    std::vector<Json> take(const std::string& call) {
        std::vector<Json> taken;
        // extract() takes out one entry at a time, oldest first, until none is left under that
        // name. A payload that does not parse becomes an empty Json and so still counts as a
        // request.
        while (auto entry = payloads.extract(call))
            taken.push_back(Json::parse(entry.mapped()).value_or(Json()));
        return taken;
    }

    // Counting empties the notes as well: a second count of the same call gives 0 until something
    // new is sent.
    size_t count(const std::string& call) { return take(call).size(); }

private:
    std::multimap<std::string, std::string> payloads;
};

class AppManagerTest : public PlatformTest {
protected:
    AppManagerTest()
        : PlatformTest(Json::object({{"VESKAPIServerURL", "https://server.test/"},
                                     {"ipLocationUrl", "https://server.test"},
                                     {"developerIds", Json::array({"", "dev"})}})) {
        // Both URLs above share this host, so a single route catches server calls and location
        // lookups alike. The member server already exists when the constructor body runs.
        platform::Http::instance().route("https://server.test", server);
    }

    void start() {
        launch();
        // launch() may already have brought up a player; starting again would then send the first
        // requests twice.
        if (!globals().userProfile) {
            ASSERT_EQ(startUp(), Constants::Success);
        }
    }

    int startUp() {
        int reported = 0;
        // The callback writes to a local variable, so it has to run before appStartUp() returns.
        // If it is not called, the result stays 0.
        app().appStartUp({&owner, [&](int status) { reported = status; }});
        return reported;
    }

    static void configure(FeaturesConfig row) {
        // A row whose status is left at 0 is stored as YES, so tests name a status only when they
        // want another one.
        row.status = row.status ? row.status : Status::YES;
        database().SaveFeaturesConfig(row);
    }

    /// Closes the popup that is due, and names it.
    static std::string closePopUp(bool accept = false) {
        // getPopUp() only tells what is due; performActionOnPopUp() is what moves the rotation on.
        PopUp popUp = app().getPopUp();
        if (!popUp.doShow)
            return "none";
        popUp.BtnOkPressed = accept;
        app().performActionOnPopUp(popUp);
        return popUp.PopUpType;
    }

    SilentServer server;
};

TEST_F(AppManagerTest, AFirstLaunchOfflineMakesAGuestAndSendsNothing) {
    setOnline(false);
    start();
    const auto guest = database().GetUserProfile().value();
    // The name is compared to the second, which works because time moves only when a test moves
    // it.
    EXPECT_EQ(guest.firstName, fmt::format("Guest {}", now().unixSeconds()));
    for (const auto* score : {&guest.score, &guest.maxScore, &guest.totScore})
        EXPECT_EQ(*score, std::string(128, '0'));
    EXPECT_EQ(guest.country, "UnKnown");
    EXPECT_THAT((std::array{guest.stars, guest.exp}), ElementsAre(300, 0));
    const Json json = toJson(guest);
    for (const char* unset : {"userImgUrl", "countryImgUrl", "facebookId", "pushDeviceToken", "fbAccessToken"})
        EXPECT_TRUE(json.has(unset) && json[unset].isNull()) << unset;
    EXPECT_EQ(guest.installDt, "2026-03-04 10:00:00");
    EXPECT_EQ(guest.installVersion, 251);
    for (const char* call : {"location", "SaveUserProfile", "updateUserDeviceInfo", "saveUserSession", "GetConfigs"})
        EXPECT_EQ(server.count(call), 0u) << call;
}

TEST_F(AppManagerTest, OnlyTheFirstStartUpReportsASession) {
    start();
    const Json launch = server.take("saveUserSession").at(0);
    EXPECT_EQ(launch["time"].asInt(-1), 0);
    EXPECT_EQ(launch["adRev"].asString(), "0.0");
    EXPECT_EQ(server.take("updateUserDeviceInfo").at(0).size(), 17u);
    EXPECT_EQ(server.take("GetConfigs").at(0).dump(), R"({"updatedAt":"2001-01-01 00:00:00","onlyDR":"False"})");
    const Json pushed = server.take("SaveUserProfile").at(0);
    EXPECT_TRUE(pushed.has("facebookId") && pushed["facebookId"].isNull());

    startUp();
    EXPECT_EQ(server.count("saveUserSession"), 0u);
    // Device info is sent at every start-up until the preference says it has been synced, whereas
    // the session goes out only once.
    EXPECT_EQ(server.count("updateUserDeviceInfo"), 1u);
    prefs().setString("isDeviceInfoSynced", "yes");
    startUp();
    EXPECT_EQ(server.count("updateUserDeviceInfo"), 0u);

    // With the database cleaned up, start-up must report failure through the same callback.
    database().cleanUpDB();
    EXPECT_EQ(startUp(), Constants::Failure);
}

TEST_F(AppManagerTest, ShortSessionsAreNotReported) {
    start();
    server.take("saveUserSession");
    // The time is rounded to whole seconds with halves going to the even number, so 0.5 becomes 0
    // while 15.5 and 16.5 both become 16. Sessions of 1 to 15 seconds are dropped, yet 0 is
    // reported. In this table -1 stands for no report.
    for (const auto& [seconds, reported] : {std::pair{0.5, 0}, {1.0, -1}, {15.4, -1}, {15.5, 16}, {16.5, 16}}) {
        const DateTime began = now();
        skip(seconds);
        // A dropped session must still end here. If the one of 1.0 second ran on, the next round
        // would measure 16.4 instead of 15.4 and send a report.
        app().syncUserSessionOnLevelComplete();
        const auto reports = server.take("saveUserSession");
        EXPECT_EQ(reports.empty() ? -1 : reports[0]["time"].asInt(), reported) << seconds;
        for (const auto& report : reports) {
            EXPECT_EQ(report["sDt"].asString(), began.format("HH:mm:ss"));
            EXPECT_EQ(report.members().back().first, "eDt");
            EXPECT_EQ(report["adRev"].asString(), "0.0");
        }
    }

    configure({.type = FeaturesTypes::UserSession, .minVersion = unreleasedVersion});
    skip(30);
    app().syncUserSessionOnLevelComplete();
    EXPECT_EQ(server.count("saveUserSession"), 0u);
    // Even with reporting switched off, the call begins a new session.
    EXPECT_EQ(globals().userSession.sDt, now());
}

TEST_F(AppManagerTest, UnforcedPushesArePaced) {
    start();
    const auto pushes = [&](bool forced = false) {
        // Old notes are cleared first, so exactly one request must come from this very call.
        server.take("SaveUserProfile");
        app().updateUserProfile(profile(), forced);
        return server.count("SaveUserProfile") == 1;
    };
    skip(5 * minute);
    EXPECT_FALSE(pushes());
    EXPECT_TRUE(pushes(true));
    skip(1);
    setOnline(false);
    // A push refused for lack of a connection uses up nothing: the same call succeeds once online,
    // and only the one after it is held back.
    EXPECT_FALSE(pushes());
    setOnline(true);
    EXPECT_TRUE(pushes());
    EXPECT_FALSE(pushes());

    skip(hour);
    // A status of 1 is not YES and counts as switched off, although an hour has passed.
    configure({.type = FeaturesTypes::UpdateUserProfile, .status = 1});
    EXPECT_FALSE(pushes());
    configure({.type = FeaturesTypes::UpdateUserProfile, .minVersion = unreleasedVersion});
    EXPECT_FALSE(pushes());
    configure({.type = FeaturesTypes::UpdateUserProfile, .tag1 = ""});
    for (int save = 0; save < 2; ++save) {
        skip(1);
        EXPECT_TRUE(pushes());
    }

    // Without a time of the last push, the last one counts as three days ago.
    for (const auto& [minutes, pushed] : {std::pair{"4319", true}, {"4320", false}}) {
        // Three days are 4320 minutes. A limit of 4319 has then been passed, while one of 4320 has
        // only been reached, which is not enough.
        prefs().remove("FC201");
        configure({.type = FeaturesTypes::UpdateUserProfile, .tag1 = minutes});
        // The forced push must not start the wait. If it stored its time, the unforced one right
        // after would be refused for 4319 minutes too.
        EXPECT_TRUE(pushes(true));
        EXPECT_EQ(pushes(), pushed) << minutes;
    }
}

TEST_F(AppManagerTest, TheScheduleRunsAtMostOnceAMinuteAndRetriesTheCountry) {
    start();
    configure({.type = FeaturesTypes::FeaturesConfig});
    const auto callsAfter = [&](double seconds) {
        // Assigning a new value empties the notes but keeps the object, which is the one the route
        // was given.
        server = {};
        skip(seconds);
        app().APIScheduler();
        return std::array{server.count("GetConfigs"), server.count("location")};
    };
    // A call that comes too early does not restart the minute: 59 seconds and then 1 more make it
    // due.
    EXPECT_THAT(callsAfter(59), ElementsAre(0, 0));
    EXPECT_THAT(callsAfter(1), ElementsAre(1, 0));
    EXPECT_THAT(callsAfter(hour), ElementsAre(1, 1));
    // The lookup is repeated hourly only while the country is unknown; a known one ends it, and
    // the configs are still fetched.
    profile().country = "Norway";
    EXPECT_THAT(callsAfter(hour), ElementsAre(1, 0));

    configure({.type = FeaturesTypes::FeaturesConfig, .minVersion = unreleasedVersion});
    EXPECT_THAT(callsAfter(1), ElementsAre(0, 0));
    EXPECT_THAT(callsAfter(minute), ElementsAre(1, 0));
    EXPECT_THAT(callsAfter(minute), ElementsAre(1, 0));
}

TEST_F(AppManagerTest, OnlyASoundLocationReplySetsTheCountry) {
    start();
    // The replies run from text that is no JSON, through JSON without a usable country, to a
    // string of 100,000 characters. None may replace the country.
    const std::string replies[] = {"",
                                   "[]",
                                   "{",
                                   "{}",
                                   R"({"country":null})",
                                   R"({"country":{}})",
                                   R"({"country":")" + std::string(100'000, 'x') + "\"}"};
    for (const auto& reply : replies)
        app().getIPLocationCallback(reply);
    EXPECT_EQ(profile().country, "UnKnown");

    app().getIPLocationCallback(R"({"country":"United States","regionName":"Texas"})");
    // Read back from the database, which shows that the reply was saved and not just kept in
    // memory.
    EXPECT_EQ(database().GetUserProfile()->country, "United States");
    // The region decides, not the country: Texas leaves the preference unset and California sets
    // it.
    EXPECT_FALSE(prefs().has("CCPA"));
    app().getIPLocationCallback(R"({"country":"United States","regionName":"California"})");
    EXPECT_EQ(prefs().getInt("CCPA"), 100);
}

TEST_F(AppManagerTest, RemoteRowsReachTheGlobalsAtTheNextStartUp) {
    start();
    configure({.type = FeaturesTypes::PowerUpCosts, .tag1 = "7", .tag2 = "many"});
    configure({.type = FeaturesTypes::ColorThemes, .tag5 = "0"});
    configure({.type = FeaturesTypes::BlockAbbreviation, .tag1 = "1", .tag2 = "0"});
    // Stored rows have no effect on a running game; the old values hold until the next start-up.
    EXPECT_EQ(globals().hammerCostInc, 10);
    EXPECT_TRUE(globals().isWallpaperFeatureActive);

    startUp();
    // A tag that is not a number, such as "many", ends up as 0.
    EXPECT_THAT((std::array{globals().hammerCostInc, globals().swapCostInc}), ElementsAre(7, 0));
    EXPECT_FALSE(globals().isWallpaperFeatureActive);
    EXPECT_TRUE(globals().blockNumberCorrection && globals().isNewBlockTextAbbreviation);
    // An install as old as 204 turns the new abbreviation off, although the row that enabled it is
    // still stored.
    prefs().setInt("installVersion", 204);
    startUp();
    EXPECT_FALSE(globals().isNewBlockTextAbbreviation);

    // A row whose start lies in the future does not make its feature available yet.
    configure({.type = FeaturesTypes::DAILY_QUEST, .actDt = now().addHours(1)});
    EXPECT_FALSE(app().isFeatureAvailable(FeaturesTypes::DAILY_QUEST));
}

TEST_F(AppManagerTest, OnlyNewcomersJoinTheABTest) {
    start();
    const UserProfile newcomer = profile();
    const auto groupOf = [&](void (*change)(UserProfile&)) {
        // The profile is first put back to the newcomer's and then changed, so no group or change
        // leaks from one call into the next.
        change(profile() = newcomer);
        app().checkAndSetupABTest();
        return profile().abTestId;
    };
    const auto unchanged = [](UserProfile&) {};
    EXPECT_EQ(groupOf(unchanged), "default");

    configure({.type = FeaturesTypes::ABTest});
    // Still inside the period for newcomers; the two minutes added at the end make 121 and close
    // it.
    skip(119 * minute);
    // Each of these three players differs from the newcomer in one respect, which is enough to be
    // left out.
    EXPECT_EQ(groupOf([](UserProfile& player) { player.exp = 10; }), "default");
    EXPECT_EQ(groupOf([](UserProfile& player) { player.installVersion = 250; }), "default");
    EXPECT_EQ(groupOf([](UserProfile& player) { player.abTest = ""; }), "default");

    std::set<std::string> groups;
    // Were the six groups equally likely, 80 draws would miss one of them about three times in a
    // million.
    for (int draw = 0; draw < 80; ++draw) {
        // Group B sets the rows to 7, so the next draw must begin from 8 again.
        globals().boardSize_Rows = 8;
        const std::string group = *groups.insert(groupOf(unchanged)).first;
        ASSERT_EQ(globals().boardSize_Rows, group == "ABTest_android_v251_B" ? 7 : 8);
    }
    EXPECT_EQ(groups.size(), 6u);
    // "default" sorts after every name that begins with "ABTest", so _F in last place also shows
    // that no draw left the newcomer out.
    EXPECT_EQ(*groups.rbegin(), "ABTest_android_v251_F");

    skip(2 * minute);
    EXPECT_EQ(groupOf(unchanged), "default");
}

TEST_F(AppManagerTest, EachGroupOfATestChangesOnlyItsOwnRules) {
    start();
    const struct {
        const char* test;
        const char* group;
        std::pair<int, int> rowsAndCols;
        float priceFactor;
        bool offers2x;
    } cases[] = {{"BoardSize", "_A", {7, 5}, 1, false},      {"BoardSize", "_B", {5, 5}, 1, false},
                 {"BoardSize", "_C", {8, 5}, 1, false},      {"ABTest_v241", "_B", {8, 5}, 1.5f, false},
                 {"ABTest_v243", "_B", {9, 6}, 1, false},    {"ABTest_ios_v251", "_B", {7, 5}, 1, false},
                 {"ABTest_ios_v253", "_B", {8, 5}, 1, true}, {"ABTest_android_v250", "_B", {8, 5}, 1, false}};
    for (const auto& each : cases) {
        globals().boardSize_Rows = 8;
        globals().boardSize_Cols = 5;
        globals().powerupCostMulti = 1;
        globals().is2XPUActive = false;
        profile().abTest = each.test;
        profile().abTestId = std::string(each.test) + each.group;
        // The profile already names its group, so this call applies that group's rules. No feature
        // row is stored here, which shows that a group keeps its rules without one.
        app().checkAndSetupABTest();
        EXPECT_EQ(std::pair(globals().boardSize_Rows, globals().boardSize_Cols), each.rowsAndCols)
            << profile().abTestId;
        EXPECT_EQ(globals().powerupCostMulti, each.priceFactor) << profile().abTestId;
        EXPECT_EQ(globals().is2XPUActive, each.offers2x) << profile().abTestId;
    }
}

TEST_F(AppManagerTest, PopupsTakeTurnsUntilTheirLimits) {
    start();
    // The limits here must be exceeded: exactly ten minutes, and later exactly six hours, bring no
    // popup, while one second more does.
    skip(10 * minute);
    EXPECT_EQ(closePopUp(), "none");
    skip(1);
    EXPECT_EQ(app().getPopUp().Title, "Rate us on the Play Store?");
    // Accepting takes the rating popup out of the rotation, which is why it is absent from the
    // list below. The other two alternate until each has been shown three times.
    EXPECT_EQ(closePopUp(true), PopUpType::APP_REVIEW);
    skip(6 * hour);
    EXPECT_EQ(closePopUp(), "none");

    std::vector<std::string> shown;
    for (int turn = 0; turn < 7; ++turn) {
        skip(6 * hour + 1);
        shown.push_back(closePopUp());
    }
    using namespace PopUpType;
    EXPECT_THAT(shown, ElementsAre(FB_LOGIN, SHARE, FB_LOGIN, SHARE, FB_LOGIN, SHARE, "none"));
}

TEST_F(AppManagerTest, TheRatePopupWaitsAfterACancelAndEndsWithARating) {
    start();
    profile().exp = 10;
    EXPECT_FALSE(app().doShowRatePopUpOnMerge());
    // Ten points of exp are too few and eleven are enough, but a popup just dealt with still
    // imposes a wait of ten minutes.
    profile().exp = 11;
    app().performActionOnPopUp({.PopUpType = PopUpType::APP_REVIEW});
    EXPECT_FALSE(app().doShowRatePopUpOnMerge());
    skip(10 * minute);
    EXPECT_TRUE(app().doShowRatePopUpOnMerge());

    app().onNativeRatePopUpCancel(app().getRatePopUp());
    // After a cancel the wait is 48 hours, and the exact moment already counts.
    skip(48 * hour - 1);
    EXPECT_FALSE(app().doShowRatePopUpOnMerge());
    skip(1);
    EXPECT_TRUE(app().doShowRatePopUpOnMerge());

    // Either rating ends the prompt on a merge. Four stars keep the popup in the general rotation
    // and three remove it, so the four has to come first.
    for (const auto& [stars, staysInRotation] : {std::pair{4, true}, {3, false}}) {
        app().onNativeRatePopUpShown(app().getRatePopUp(), stars);
        skip(hour);
        EXPECT_FALSE(app().doShowRatePopUpOnMerge());
        EXPECT_EQ(app().GetPopUpByType(PopUpType::APP_REVIEW).doShow, staysInRotation);
    }
}

TEST_F(AppManagerTest, TheNamePromptComesEveryTwoDays) {
    start();
    // Asking is not free of effects: a yes starts the two days. The no after 47 hours does not
    // restart them, so one more hour is enough.
    EXPECT_TRUE(app().doShowNameChangerPopup());
    skip(47 * hour);
    EXPECT_FALSE(app().doShowNameChangerPopup());
    skip(hour);
    EXPECT_TRUE(app().doShowNameChangerPopup());
}

TEST_F(AppManagerTest, AnEmptyEntryMakesNobodyADeveloper) {
    start();
    profile().facebookId = "";
    EXPECT_FALSE(app().isDeveloper());
    EXPECT_FALSE(log::enabled());
    profile().facebookId = "dev";
    EXPECT_TRUE(app().isDeveloper());
    EXPECT_TRUE(log::enabled());
    profile().facebookId = "Dev";
    EXPECT_FALSE(app().isDeveloper());
    // isDeveloper() turns logging on for a match and does not turn it off again. Logging is shared
    // by the whole process, so the test switches it off itself before others run.
    EXPECT_TRUE(log::enabled());
    log::setEnabled(false);
}

TEST_F(AppManagerTest, ReturningFromTheBackgroundStartsASessionExceptDuringTheLaunch) {
    start();
    for (const auto& [scene, noticed] : {std::pair{"Splash", false}, {"Home", true}}) {
        // The scenes are empty because only the name of the current one matters here.
        stage().addScene(scene, [] { return std::make_unique<Scene>(); });
        stage().loadScene(scene);
        wait(1);
        platform::Lifecycle::instance().setInBackground(true);
        EXPECT_EQ(globals().appBGDT == now(), noticed) << scene;
        // The hour makes sure that a start time left from before the break cannot equal the
        // present one.
        skip(hour);
        platform::Lifecycle::instance().setInBackground(false);
        EXPECT_EQ(globals().userSession.sDt == now(), noticed) << scene;
    }
}

} // namespace
} // namespace zentiq
