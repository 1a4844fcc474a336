#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/storage/database_manager.h"
#include "app/texts.h"
#include "drive/file_faults.h"
#include "engine/scene/stage.h"
#include "online/online_test.h"
#include "platform/ad_mediation.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/lifecycle.h"
#include "platform/social_login.h"
#include "platform/standin/journal.h"
#include "platform/standin/standin_backend.h"
#include "platform/standin/standin_geolocation.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
namespace Policy = Texts::PolicyContents;

constexpr auto cutShort = R"({"status":100,"da)";
constexpr auto refused = R"({"status":-100})";
/// Past the request's time-out, which starts once the question has closed.
constexpr double replyPatience = 23;
constexpr int hostileSeeds = 48;
constexpr double slowSaveSeconds = 0.3;

Json ask(platform::BackendServer& backend, const std::string& call, const std::string& userId, const Json& data) {
    return Json::parse(backend.answer({.url = "/userProfileMgr",
                                       .fields = {{"apiSubType", call}, {"userId", userId}, {"data", data.dump()}}},
                                      now()))
        .value();
}

bool knows(platform::BackendServer& backend, const std::string& userId) {
    return !ask(backend, "GetUserProfile", "someone else", Json::object({{"userId", userId}}))["data"].items().empty();
}

class DataRemovalTest : public PlayTest {
protected:
    static platform::StandinBackend& backend() { return platform::StandinBackend::instance(); }

    /// Opens the question and, once the player has said yes, notes everything that goes out.
    void askForRemoval(const std::function<void()>& beforeConfirming = {}) {
        userId = profile().userId;
        prefs().setInt(PrefKeys::CCPA, 1);
        prefs().setInt(PrefKeys::PrivacyDone, 100);
        driver().open(ScreenType::Settings);
        wait(1);
        tapLabelled(Policy::deleteTitle);
        listen();
        if (beforeConfirming)
            beforeConfirming();
        tap("onBtn1Click");
    }

    /// Notes each call to the backend, with the player it names, and each look-up of the country.
    void listen() {
        platform::Journal::instance().take();
        backend().onRequest.connect({&owner, [this](const platform::HttpRequest& request) {
                                         sent.push_back(request.field("apiSubType") + " " + request.field("userId"));
                                     }});
        platform::StandinGeolocation::instance().onRequest.connect(
            {&owner, [this](const platform::HttpRequest&) { sent.push_back("country"); }});
    }

    /// Quits, or is killed, and launches again on the same folder, noting what goes out from the first frame.
    void relaunch(bool killed = false, const std::function<void()>& beforeLaunch = {}) {
        const auto prepare = [&] {
            listen();
            if (beforeLaunch)
                beforeLaunch();
        };
        killed ? crashAndRestart({}, prepare) : restart({}, prepare);
        wait(3);
    }

    std::string removal() const { return "RemoveMyData " + userId; }
    std::vector<std::string> takeSent() { return std::exchange(sent, {}); }

    /// What the analytics, attribution, share and link services were told since the last time.
    static std::vector<std::string> heard() {
        std::vector<std::string> names;
        for (const auto& entry : platform::Journal::instance().take())
            names.push_back(entry.service + " " + entry.name);
        return names;
    }

    static bool isBlocked() { return inspect::buttonNames() == std::vector<std::string>{"onBtnOk"}; }
    static bool isPending() { return shows(Policy::removalUnderwayText) || shows(Policy::removalUnconfirmedText); }

    bool backendKnowsPlayer() { return knows(backend().server, userId); }

    /// The player in the database, if any. There is no table for them from the removal's end to the next launch.
    static std::optional<std::string> storedPlayer() {
        try {
            if (const auto stored = database().GetUserProfile())
                return stored->userId;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("no such table"));
        }
        return std::nullopt;
    }

    /// The removal is over here too, and the game stays behind the block with no word of anything pending.
    void expectRemoved() {
        EXPECT_TRUE(isBlocked());
        EXPECT_FALSE(isPending());
        EXPECT_FALSE(prefs().has(PrefKeys::RemovalRequested));
        EXPECT_EQ(prefs().getString(PrefKeys::isDataRemoved), "yes");
        EXPECT_FALSE(storedPlayer());
        EXPECT_FALSE(backendKnowsPlayer());
    }

    /// Behind the block, no player made and nothing of the launch started.
    void expectHeldBack() {
        EXPECT_TRUE(isBlocked());
        EXPECT_EQ(stage().sceneName(), "Splash");
        EXPECT_THAT(heard(), IsEmpty());
        EXPECT_FALSE(platform::AdMediation::instance().isInitialized());
        EXPECT_FALSE(platform::SocialLogin::instance().isInitialized());
        if (const auto stored = storedPlayer()) {
            EXPECT_EQ(*stored, userId);
        }
    }

    std::string userId;
    std::vector<std::string> sent;
};

TEST_F(DataRemovalTest, AKillBeforeTheReplyLeavesTheRemovalToTheNextLaunch) {
    startAtHome();
    // The backend acts at once and only its reply waits, so the player is gone there when the process dies.
    backend().manner.delay = 5;
    askForRemoval();
    wait(3);
    EXPECT_THAT(takeSent(), ElementsAre(removal()));
    EXPECT_FALSE(backendKnowsPlayer());

    relaunch(true);
    expectHeldBack();
    EXPECT_THAT(takeSent(), ElementsAre(removal()));
    expectRemoved();

    relaunch();
    expectHeldBack();
    EXPECT_THAT(takeSent(), IsEmpty());
    expectRemoved();
}

TEST_F(DataRemovalTest, ARequestThatWentOutOutlivesAPowerLoss) {
    startAtHome();
    backend().manner.delay = 5;
    askForRemoval();
    wait(3);
    ASSERT_THAT(takeSent(), ElementsAre(removal()));
    EXPECT_FALSE(backendKnowsPlayer());

    loseThePowerAndRestart([this] { listen(); });
    wait(3);
    expectHeldBack();
    EXPECT_THAT(takeSent(), ElementsAre(removal()));
    expectRemoved();
}

TEST_F(DataRemovalTest, AnUnconfirmedRemovalIsAskedForAgainAtEachLaunchAndNothingElseGoesOut) {
    startAtHome();
    backend().manner.stalls = true;
    askForRemoval();
    wait(replyPatience);
    EXPECT_TRUE(isBlocked());
    EXPECT_TRUE(shows(Policy::removalUnconfirmedText));
    EXPECT_THAT(takeSent(), ElementsAre(removal()));
    EXPECT_THAT(heard(), Each(testing::EndsWith(" Remove Me")));

    struct Launch {
        const char* name;
        std::function<void()> arrange;
        bool sends;
        double patience = 0;
    };
    const std::vector<Launch> launches{
        {"refused", [] { backend().scriptedReply = refused; }, true},
        {"cut short", [] { backend().scriptedReply = cutShort; }, true},
        {"offline", [this] { setOnline(false); }, false},
        {"stalled", [] { backend().manner.stalls = true; }, true, replyPatience},
    };
    for (const auto& [name, arrange, sends, patience] : launches) {
        SCOPED_TRACE(name);
        relaunch(false, arrange);
        wait(patience);
        expectHeldBack();
        EXPECT_TRUE(shows(Policy::removalUnconfirmedText));
        EXPECT_EQ(takeSent(), sends ? std::vector{removal()} : std::vector<std::string>{});
        EXPECT_EQ(storedPlayer(), userId);
    }

    relaunch();
    expectHeldBack();
    EXPECT_THAT(takeSent(), ElementsAre(removal()));
    expectRemoved();
}

TEST_F(DataRemovalTest, EveryStateThatAKillCanLeaveEndsInTheRemovalAtTheNextLaunch) {
    struct Step {
        const char* name;
        std::function<void()> apply;
    };
    // In the order in which the removal makes them. Before the first, nothing has gone out.
    const std::vector<Step> steps{
        {"asked for", [this] { prefs().setString(PrefKeys::RemovalRequested, userId); }},
        {"carried out by the backend",
         [this] { ASSERT_EQ(ask(backend().server, "RemoveMyData", userId, Json::object())["status"], Json(100)); }},
        {"cleaned up here", [] { database().cleanUpDB(); }},
        {"marked as done", [] { prefs().setString(PrefKeys::isDataRemoved, "yes"); }},
    };
    for (size_t done = 1; done <= steps.size(); ++done) {
        SCOPED_TRACE(steps[done - 1].name);
        reinstall();
        startAtHome();
        userId = profile().userId;
        for (size_t step = 0; step < done; ++step)
            steps[step].apply();

        relaunch(true);
        expectHeldBack();
        EXPECT_THAT(takeSent(), ElementsAre(removal()));
        expectRemoved();
    }
}

// Each seed makes the backend's replies go wrong in ways of its own, the removal's among them.
TEST_F(DataRemovalTest, WhateverBecomesOfTheReplyOnlyTheRemovalReachesTheBackendAgain) {
    for (int seed = 1; seed <= hostileSeeds; ++seed) {
        SCOPED_TRACE(fmt::format("hostile {}", seed));
        if (seed > 1)
            reinstall();
        startAtHome();
        askForRemoval([&] { ASSERT_EQ(driver().run(fmt::format("hostile {}", seed))["ok"], Json(true)); });
        waitUntil([] { return isBlocked() && !app().isRemovalUnderway(); }, replyPatience);
        relaunch();
        const auto calls = takeSent();
        EXPECT_THAT(calls, Not(IsEmpty()));
        EXPECT_THAT(calls, Each(removal()));
        expectRemoved();
    }
}

TEST_F(DataRemovalTest, NoLateReplyOrReturnFromABreakSendsAnythingWhileTheRemovalIsAwaited) {
    // The country, which would be saved and pushed at once, comes only after the removal has gone out.
    platform::StandinGeolocation::instance().manner.delay = 12;
    startAtHome();
    ASSERT_EQ(profile().country, "UnKnown");
    backend().manner.delay = 10;
    askForRemoval();
    wait(4);
    EXPECT_THAT(sent, ElementsAre(removal()));
    // Coming back would start a session and run the backend's schedule.
    platform::Lifecycle::instance().setInBackground(true);
    skip(600);
    platform::Lifecycle::instance().setInBackground(false);
    wait(30);

    EXPECT_THAT(takeSent(), ElementsAre(removal()));
    EXPECT_THAT(heard(), Each(testing::EndsWith(" Remove Me")));
    expectRemoved();
}

TEST_F(DataRemovalTest, TheBlockOutlivesLostPreferences) {
    startAtHome();
    askForRemoval();
    waitUntil([] { return isBlocked() && !isPending(); });
    takeSent();
    // Where an older version kept the marks: gone, or a damaged file in its place.
    const auto preferences = folder / platform::preferencesFile;
    for (const auto fault : {FileFault::Remove, FileFault::Garble}) {
        restart([&] { injectFault(preferences, fault, 1); }, [this] { listen(); });
        wait(10);
        expectHeldBack();
        EXPECT_THAT(takeSent(), IsEmpty());
        expectRemoved();
    }
}

/// A backend that carries out each call as it comes, side by side with the others: a save takes a while.
class SideBySideBackend : public platform::HttpTransport, public Owner {
public:
    explicit SideBySideBackend(const std::string& folder) : server({.path = folder + "/backend.sqlite"}) {}

    void send(platform::HttpRequest request, platform::HttpCallback onDone) override {
        const double takes = request.field("apiSubType") == "SaveUserProfile" ? slowSaveSeconds : 0;
        after(takes, [this, request = std::move(request), onDone] {
            onDone({.status = 200, .body = server.answer(request, now())});
        });
    }

    platform::BackendServer server;
};

class RemovalBehindOtherCallsTest : public OnlineTest {
protected:
    RemovalBehindOtherCallsTest() {
        platform::Http::instance().route(Constants::VESKAPIServerURL(), remote);
        app().updateUserProfile(profile(), true);
        wait(1);
    }

    ~RemovalBehindOtherCallsTest() override { application.reset(); }

    TempFolder host;
    SideBySideBackend remote{host.path()};
};

TEST_F(RemovalBehindOtherCallsTest, ACallStillOnItsWayIsCarriedOutBeforeTheRemoval) {
    const std::string userId = profile().userId;
    ASSERT_TRUE(knows(remote.server, userId));
    app().updateUserProfile(profile(), true);
    app().removeMyData(noteResult());
    wait(1);
    EXPECT_EQ(statuses, succeeded);
    EXPECT_TRUE(result.as<VESKResponse>());
    EXPECT_FALSE(knows(remote.server, userId));
}

} // namespace
} // namespace zentiq
