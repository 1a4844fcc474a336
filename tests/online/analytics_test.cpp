#include "app/pref_keys.h"
#include "engine/base/faults.h"
#include "online/analytics/analytics.h"
#include "online/analytics/crashlytics_init.h"
#include "online/main_thread.h"
#include "platform/standin/standin_attribution.h"
#include "platform/standin/standin_backend.h"
#include "platform/standin/standin_push.h"
#include "platform/standin/standin_reporting.h"
#include "support/ads_fixture.h"

#include <numeric>
#include <thread>

namespace zentiq {
namespace {

using platform::Journal;
using platform::StandinAnalytics;
using Analytics = AdsFixture;
using Push = AdsFixture;
using Threading = AdsFixture;
using Names = std::vector<std::string>;

// Gives the names one service received, in order. A level event has its level appended, and an
// event without that parameter keeps its bare name.
Names sentTo(std::string_view service) {
    Names names;
    for (const auto& entry : Journal::instance().entries())
        if (entry.service == service)
            names.push_back(entry.name + entry.params["af_level"].asString());
    return names;
}

TEST_F(Analytics, EventsWaitInOrderUntilTheServiceIsReady) {
    standIn<StandinAnalytics>().check.delay = 1;
    start();
    // Empties the journal of what the launch itself sent, so the lists below hold just this test's
    // events.
    Journal::instance().take();
    app().logAnalyticsEvents("first", true);
    app().logAnalyticsEvents("second", false);
    EXPECT_EQ(sentTo("analytics"), Names{});
    // The flag sends an event to attribution as well, which does not wait for the analytics check.
    // "second" was logged without it.
    EXPECT_EQ(sentTo("attribution"), Names{"first"});
    EXPECT_EQ(events("first")[0].params.size(), 19u);
    EXPECT_EQ(events("first")[0].params["cih"], std::to_string(profile().stars));

    wait(0.7);
    app().logAnalyticsEvents("third", false);
    // The events that waited go out ahead of the one logged after the service became ready.
    EXPECT_EQ(sentTo("analytics"), (Names{"first", "second", "third"}));
    EXPECT_EQ(standIn<StandinAnalytics>().userId, profile().userId);
    EXPECT_EQ(standIn<platform::StandinCrashReporter>().userId, profile().userId);
}

TEST_F(Analytics, FailedCheckKeepsEveryEvent) {
    standIn<StandinAnalytics>().check.fails = true;
    start();
    app().logAnalyticsEvents("kept", false);
    EXPECT_TRUE(events("kept").empty());
    // After a failed check the event is neither sent nor dropped, but stays in the waiting list.
    EXPECT_EQ(globals().pendingAnalyticsEvents.back(), "kept");
    EXPECT_EQ(standIn<StandinAnalytics>().userId, "");
}

TEST_F(Analytics, NewBlocksAreReportedOnlyAsRecords) {
    struct Case {
        int from;
        int to;
        Names blocks;
        std::vector<int> levels;
    };
    start();
    // Blocks are named by their power of two: 9 is 512 and 22 is about four million, "4M". A rise
    // of two reports both steps, as 8 to 10 does, while a rise of three reports just the last.
    // Reaching 21 reports a level but no block, and equalling the record reports nothing.
    for (const Case& each : std::vector<Case>{
             {12, 12, {}, {}},
             {8, 9, {"Block_Open_512"}, {9}},
             {8, 10, {"Block_Open_512", "Block_Open_1024"}, {9, 10}},
             {8, 11, {"Block_Open_2048"}, {11}},
             {20, 21, {}, {21}},
             {20, 22, {"Block_Open_4M"}, {21, 22}},
             {29, 30, {"Block_Open_1B"}, {30}},
         }) {
        SCOPED_TRACE(fmt::format("from {} to {}", each.from, each.to));
        profile().maxExp = each.from;
        Journal::instance().take();
        app().NewBlockUnlocked(each.to);

        // Attribution gets the block events first and the levels after them, and the order is part
        // of the comparison.
        Names attributed = each.blocks;
        for (const int level : each.levels)
            attributed.push_back("af_level_achieved" + std::to_string(level));
        EXPECT_EQ(sentTo("analytics"), each.blocks);
        EXPECT_EQ(sentTo("progression"), each.blocks);
        EXPECT_EQ(sentTo("attribution"), attributed);
        EXPECT_EQ(profile().exp, each.to);
        EXPECT_EQ(profile().maxExp, each.to);
    }
    // Seven calls leave a count of seven, though the first of them sent nothing.
    EXPECT_EQ(prefs().getInt("noOfBlocksOpen"), 7);
}

TEST_F(Analytics, AppOpenGoesOutOnceADayAfterTheAdsHaveStarted) {
    start();
    EXPECT_FALSE(prefs().has("lastAppOpenDate"));
    app().NewBlockUnlocked(3);
    app().HandleAppOpenEvent();
    setNow(DateTime(2026, 3, 4, 23, 59, 0));
    app().HandleAppOpenEvent();
    ASSERT_EQ(events("AppOpen").size(), 1u);
    EXPECT_EQ(events("AppOpen")[0].params["val2"], "1");
    // Two minutes lead from 23:59 into the next day. A new calendar day is enough for another
    // event, without 24 hours in between.
    skip(120);
    app().HandleAppOpenEvent();
    EXPECT_EQ(events("AppOpen").size(), 2u);
}

TEST_F(Analytics, InstallAttributionFillsTheProfile) {
    start();
    EXPECT_EQ(profile().afId, attribution().installationId());
    // The rows build on each other. The second names just the source, so campaign and site stay
    // from the first. Data without a status or that cannot be parsed changes nothing, and an
    // organic install clears the campaign and site.
    for (const auto& [data, stored] : {
             std::pair{R"({"af_status":"Non-organic","media_source":"net","campaign":"spring","af_siteid":7})",
                       "net/spring/7"},
             {R"({"af_status":"Non-organic","media_source":"other"})", "other/spring/7"},
             {R"({"media_source":"no status"})", "other/spring/7"},
             {"[not json", "other/spring/7"},
             {R"({"af_status":"Organic","campaign":"ignored"})", "Organic//"},
         }) {
        standIn<platform::StandinAttribution>().openThroughLink(data);
        wait(0.1);
        const UserProfile saved = *database().GetUserProfile();
        EXPECT_EQ(saved.network + "/" + saved.campaign + "/" + saved.siteId, stored) << data;
    }
}

TEST_F(Analytics, EscapedExceptionsReachTheCrashReporter) {
    start();
    expectedFaults = 1;
    // guarded() stops the exception here and passes its message on, so the test goes on to read
    // the report.
    guarded([] { throw std::runtime_error("boom"); });
    ASSERT_EQ(events("exception").size(), 1u);
    EXPECT_EQ(events("exception")[0].params["message"], "boom");
}

TEST_F(Push, FirstTokenGoesToTheBackendAtOnceAndEachMessageCountsOnce) {
    auto& push = standIn<platform::StandinPush>();
    // The launch gets no token from the service, so the one sent by hand below is the first.
    push.registration.stalls = true;
    start();
    app().appStartUp({});
    wait(0.1);
    int requests = 0;
    // Connected after the launch, so its own requests are not in the count.
    platform::StandinBackend::instance().onRequest.connect({&owner, [&](const auto&) { ++requests; }});
    push.sendToken("token");
    push.sendMessage({"sender"});
    // Both notices are only queued so far. They take effect in the next frame, which the short
    // wait runs.
    EXPECT_EQ(prefs().getString(PrefKeys::isAPNSRegistered), "no") << "handled off the main thread";
    wait(0.1);
    EXPECT_EQ(prefs().getString(PrefKeys::isAPNSRegistered), "yes");
    EXPECT_EQ(database().GetUserProfile()->pushDeviceToken, "token");
    EXPECT_EQ(events("Push_Rec").size(), 1u);
    EXPECT_EQ(requests, 1);

    push.sendToken("refreshed");
    wait(0.1);
    EXPECT_EQ(database().GetUserProfile()->pushDeviceToken, "refreshed");
    EXPECT_EQ(requests, 1) << "a later token waits for the push interval";

    // A sign-in runs the launch again, which takes the token it already has instead of asking for one.
    push.registration.stalls = false;
    // Puts the profile back to having no token, as for a player who has just signed in, while the
    // service still holds "refreshed".
    profile().pushDeviceToken.reset();
    app().updateUserProfile(profile(), false);
    prefs().setString(PrefKeys::isAPNSRegistered, "no");
    app().appStartUp({});
    wait(0.1);
    EXPECT_EQ(profile().pushDeviceToken, "refreshed");
    EXPECT_EQ(prefs().getString(PrefKeys::isAPNSRegistered), "yes");
}

// The stand-ins hold the frame while they notify. A real service does not, and neither do these tests.

TEST_F(Threading, ReadyNoticeRacingWithEventsLosesAndReordersNothing) {
    struct RacingAnalytics : platform::Analytics {
        // Answers from a thread of its own, so the ready notice can fall between any two events of
        // the main thread.
        void checkAndFixDependencies(Callback<int> done) override { worker = std::jthread(done, available); }
        void setUserId(const std::string&) override {}
        void logEvent(std::string_view name, const std::vector<platform::AnalyticsParam>&) override {
            received.emplace_back(name);
        }

        Names received;
        // Declared last and so destroyed first: the thread is joined before the names it may touch
        // are gone.
        std::jthread worker;
    };
    start();
    // The notice lands at a different event each time, so many rounds cover more of the possible
    // orders.
    for (int round = 0; round < 20; ++round) {
        RacingAnalytics service;
        globals().isAnalyticsReady = false;
        Names logged;
        for (int count = 0; count < 1000; ++count) {
            // A hundred events are already waiting when the check begins, and the other 900 race
            // with its answer.
            if (count == 100)
                CrashlyticsInit::instance().checkDependencies();
            app().logAnalyticsEvents(logged.emplace_back(std::to_string(count)), false);
        }
        // The thread must have finished before the list is read, or the comparison would itself be
        // a race.
        service.worker.join();
        ASSERT_EQ(service.received, logged);
    }
}

TEST_F(Threading, NoticesFromABusyThreadRunOnTheMainThreadInOrder) {
    start();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> sent(2000);
    std::iota(sent.begin(), sent.end(), 0);
    std::vector<int> heard;
    const auto notify = onMainThread<int>({&owner, [&](int number) {
                                               // A call on the wrong thread is not recorded, so it
                                               // shows up as a gap. It also means heard is touched
                                               // by the main thread alone and needs no lock.
                                               if (std::this_thread::get_id() == mainThread)
                                                   heard.push_back(number);
                                           }});
    std::jthread worker([&] {
        for (const int number : sent)
            notify(number);
    });
    wait(1);
    worker.join();
    // Runs one more frame for the notices that were queued after the last one.
    wait(0);
    EXPECT_EQ(heard, sent);
}

TEST_F(Threading, AdNoticesFromABusyThreadAreAllCounted) {
    start();
    const int before = globals().userSession.bnrShow;
    // The listener is copied before the thread starts, so the worker does not reach into the
    // banner slot while the main thread uses it.
    std::jthread worker([listener = banner().listener] {
        for (int count = 0; count < 200; ++count)
            listener({.event = platform::AdEvent::Loaded});
    });
    for (int frame = 0; frame < 200; ++frame) {
        // Each of these adds one to the same counter as a notice from the worker. 200 from either
        // side make 400, and one update overwriting another would leave fewer.
        ads().onBannerShown();
        wait(0);
    }
    worker.join();
    wait(0);
    EXPECT_EQ(globals().userSession.bnrShow, before + 400);
}

} // namespace
} // namespace zentiq
