#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/screens/navigation.h"
#include "app/storage/database_manager.h"
#include "app/texts.h"
#include "app/ui/themes/theme_manager.h"
#include "app/ui/themes/theme_selector_data.h"
#include "engine/scene/stage.h"
#include "engine/widgets/label.h"
#include "game_screen/blocks/block_dummy.h"
#include "platform/lifecycle.h"
#include "platform/parse.h"
#include "platform/social_login.h"
#include "platform/standin/journal.h"
#include "platform/standin/standin_ad_mediation.h"
#include "platform/standin/standin_backend.h"
#include "platform/standin/standin_geolocation.h"
#include "support/opened_links.h"
#include "support/play_test.h"

#include <set>

namespace zentiq {
namespace {

using testing::ElementsAre;
namespace Policy = Texts::PolicyContents;

class SettingsTest : public PlayTest {
protected:
    // The two privacy preferences are written before the screen opens, so that it is built with
    // them in place.
    void openSettings() {
        prefs().setInt(PrefKeys::CCPA, 1);
        prefs().setInt(PrefKeys::PrivacyDone, 100);
        driver().open(ScreenType::Settings);
        wait(1);
    }

    void tapRow(std::string_view caption) { tapLabelled(caption); }

    // For rows that ask a question first: the second tap gives the answer that goes ahead.
    void confirm(std::string_view caption) {
        tapRow(caption);
        tap("onBtn1Click");
    }

    static platform::StandinBackend& backend() { return platform::StandinBackend::instance(); }
};

TEST_F(SettingsTest, SwitchesAreStoredAtOnce) {
    startAtHome();
    openSettings();
    // A copy, because the taps below change the global settings.
    const GameSettings before = globals().gameSettings;
    for (const auto* caption : {"Music", "Sounds", "Vibration"})
        tapRow(caption);
    // Muted is the opposite of the new sounds setting, and so equal to the old one.
    EXPECT_EQ(standIn<platform::StandinAdMediation>().flags.muted, before.sounds);

    // A crash leaves no chance to save on the way out, so the values have to be stored by the tap
    // itself. The default of -1 tells a value that was never stored from a stored 0.
    crashAndRestart();
    EXPECT_EQ(prefs().getInt(PrefKeys::music, -1), !before.music);
    EXPECT_EQ(prefs().getInt(PrefKeys::sounds, -1), !before.sounds);
    EXPECT_EQ(prefs().getInt(PrefKeys::vibrate, -1), !before.vibrate);
}

TEST_F(SettingsTest, RowsLeadOutOfTheGame) {
    startAtHome();
    openSettings();
    // The subject and body are percent-encoded by hand in the expected text, with the app version
    // and the player's id filled in.
    const auto mail = fmt::format("mailto:support@example.com?subject=User%20feedback%20on%20%20Zentiq%20v{}%2C%20%28"
                                  "Ref%3A%20{}%29%2C%20100&body=%20Zentiq%20team%2C",
                                  globals().AppVersion, profile().userId);
    // Facebook and Twitter try the app's own link first. Nothing takes the game to the background
    // here, so the web address follows as a second link.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Rate Us", {Constants::playStoreAppUrl()}},
        {"Contact Us", {mail}},
        {"Privacy Policy", {Constants::privacyPolicyUrl()}},
        {"Terms of Service", {Constants::termsUrl()}},
        {"Facebook", {Constants::app_facebook_android(), Constants::url_facebook()}},
        {"Twitter", {Constants::app_twitter(), Constants::url_twitter()}},
    };
    for (const auto& [caption, links] : cases) {
        tapRow(caption);
        // Long enough for the second link to be opened. Taking the links also empties the list for
        // the next row.
        wait(1.5);
        EXPECT_EQ(takeOpenedLinks(), links) << caption;
    }

    tapRow("Instagram");
    wait(0.5);
    // Going to the background means that the app did open. The total wait is the same 1.5 s as
    // above, so only this keeps the web link from following.
    platform::Lifecycle::instance().setInBackground(true);
    wait(1);
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(Constants::app_instagram()));
}

TEST_F(SettingsTest, ResetWorksFromTheGameAndFromHome) {
    startInGame();
    for (const std::string scene : {"Game", "Home"}) {
        stage().loadScene(scene);
        wait(2);
        // A score other than zero, so that the reset has something to clear in either scene.
        profile().score = "5000";
        openSettings();
        confirm("Reset Game");
        wait(1);
        EXPECT_EQ(stage().sceneName(), scene);
        EXPECT_FALSE(isOpen(ScreenType::Settings));
        EXPECT_EQ(driver().state()["score"].asString(), "0");
    }
}

TEST_F(SettingsTest, PrivacyChangesHoldTheScreensAndThenFlipTheirRows) {
    startAtHome();
    openSettings();
    for (const auto* caption : {Policy::hideTitle, Policy::consentTurnOFFTitle}) {
        confirm(caption);
        // Back must not close the loader while the change is under way, so both screens are still
        // there. Only its own button leads back to Settings.
        back();
        EXPECT_THAT(screens(), ElementsAre("Settings", "Loader"));
        tap("onBtn1Click");
        EXPECT_THAT(screens(), ElementsAre("Settings"));
    }
    EXPECT_EQ(profile().hideMe, Status::YES);
    EXPECT_EQ(profile().adConsent, Status::NO);
    // Each row now offers the opposite of what was just done.
    EXPECT_TRUE(shows(Policy::showTitle) && shows(Policy::consentTurnONTitle));
}

TEST_F(SettingsTest, AnUnconfirmedRemovalKeepsTheDataAndOnlyOneThatNeverWentOutFreesTheScreens) {
    struct Mishap {
        const char* name;
        std::function<void()> arrange;
        // Whether the request left the device. If it did, the data may be gone on the server, and
        // the expected outcome differs.
        bool sent;
    };
    const std::vector<Mishap> mishaps{
        {"offline", [&] { setOnline(false); }, false},
        {"refused", [&] { backend().scriptedReply = R"({"status":-100})"; }, true},
        {"cut short", [&] { backend().scriptedReply = R"({"status":100,"da)"; }, true},
        {"stalled", [&] { backend().manner.stalls = true; }, true},
    };
    for (const auto& [name, arrange, sent] : mishaps) {
        SCOPED_TRACE(name);
        // Each mishap gets a fresh install, since a removal under way would block the next round.
        reinstall();
        startAtHome();
        // Comes after the start, so that the mishap hits the removal and not the launch.
        arrange();
        openSettings();
        confirm(Policy::deleteTitle);
        // Past the request's time-out, which starts once the question has closed.
        wait(23);
        // No outcome here confirms the removal, so the local profile has to be kept.
        EXPECT_TRUE(database().GetUserProfile());
        if (sent) {
            // It may have been carried out all the same, so there is no way back into the game.
            EXPECT_THAT(inspect::buttonNames(), ElementsAre("onBtnOk"));
            EXPECT_TRUE(shows(Policy::removalUnconfirmedText));
            continue;
        }
        EXPECT_TRUE(shows(Texts::noInternetMsg));
        // One step back closes the message and the next closes Settings, which shows that the
        // player is free again.
        back();
        back();
        EXPECT_THAT(screens(), ElementsAre());
        // A mark left behind would make the next launch treat the removal as requested.
        EXPECT_FALSE(prefs().has(PrefKeys::RemovalRequested));
    }
}

TEST_F(SettingsTest, ALateRemovalBlocksTheGameForGoodAndNothingIsSavedAgain) {
    startInGame();
    openSettings();
    // The reply takes 17 s. The checks at 3 s and at 16 s both fall before it, and the wait after
    // them sees it arrive.
    backend().manner.delay = 17;
    confirm(Policy::deleteTitle);
    wait(3);
    EXPECT_TRUE(shows(Policy::removalUnderwayText));
    // The screen's own time-out passes: the request may yet be carried out, so it tells of no connection problem.
    wait(13);
    EXPECT_FALSE(shows(Texts::noInternetMsg));
    waitUntil([] { return !shows(Policy::removalUnderwayText); });
    EXPECT_THAT(inspect::buttonNames(), ElementsAre("onBtnOk"));
    EXPECT_FALSE(shows(Policy::removalUnconfirmedText));

    int savesSent = 0;
    const auto countSaves = [&] {
        // Adds one for each request that saves the profile and nothing for others.
        backend().onRequest.connect({&owner, [&](const platform::HttpRequest& request) {
                                         savesSent += request.field("apiSubType") == "SaveUserProfile";
                                     }});
    };
    countSaves();
    // Leaving and returning are moments at which a game could save, and the minute after them
    // gives any timed save its chance.
    platform::Lifecycle::instance().setInBackground(true);
    platform::Lifecycle::instance().setInBackground(false);
    wait(60);
    EXPECT_EQ(savesSent, 0);

    restart();
    // Connected again for the new run. The count carries on, so it has to be zero over both runs.
    countSaves();
    stage().loadScene("Splash");
    wait(10);
    EXPECT_THAT(inspect::buttonNames(), ElementsAre("onBtnOk"));
    EXPECT_EQ(savesSent, 0);
}

TEST_F(SettingsTest, OnceTheDataIsRemovedNothingGoesOutAndOnlyTheBlockShows) {
    startInGame();
    openSettings();
    confirm(Policy::deleteTitle);
    // The removal must be confirmed before listening starts, or its own request would count as
    // traffic.
    waitUntil([] { return shows(Policy::noDataTitle); });

    std::vector<std::string> sent;
    const auto listen = [&] {
        // Empties the journal, so that only entries made from here on are reported.
        platform::Journal::instance().take();
        for (platform::WebService* service :
             std::initializer_list<platform::WebService*>{&backend(), &platform::StandinGeolocation::instance()})
            service->onRequest.connect({&owner, [&](const auto& request) { sent.push_back(request.url); }});
    };
    // Ad loads are read from the slots' own counters, added up over the three formats.
    const auto adLoads = [] {
        auto& ads = dynamic_cast<platform::StandinAdMediation&>(platform::AdMediation::instance());
        int loads = 0;
        for (const auto format :
             {platform::AdFormat::Banner, platform::AdFormat::Interstitial, platform::AdFormat::Rewarded})
            loads += ads.slot(format).loadRequests;
        return loads;
    };
    // Ads were loaded while the game was still running, so only an increase matters until the
    // restart. After it the expected count is zero.
    const int adLoadsBefore = adLoads();
    const auto expectSilence = [&] {
        // Each entry fails by itself and names the service, which tells more than a count would.
        for (const auto& entry : platform::Journal::instance().take())
            ADD_FAILURE() << entry.service << " heard " << entry.name;
        EXPECT_THAT(sent, ElementsAre());
        EXPECT_THAT(inspect::buttonNames(), ElementsAre("onBtnOk"));
    };
    listen();
    // Time passes while the game is in the background, so the return finds whatever was due in the
    // meantime.
    const auto takeABreak = [this](double seconds) {
        platform::Lifecycle::instance().setInBackground(true);
        skip(seconds);
        platform::Lifecycle::instance().setInBackground(false);
    };
    // Twice, because something might be set going only by the first return.
    for (int breaks = 0; breaks < 2; ++breaks) {
        wait(40);
        takeABreak(600);
    }
    wait(40);
    expectSilence();
    EXPECT_EQ(adLoads(), adLoadsBefore);

    // The second launch shows that the first did not use up or clear the block.
    for (int launches = 0; launches < 2; ++launches) {
        SCOPED_TRACE(launches);
        // Listening before the splash starts, which is when a launch would reach out.
        restart({}, listen);
        wait(20);
        takeABreak(600);
        wait(20);
        expectSilence();
        EXPECT_EQ(adLoads(), 0);
        EXPECT_EQ(stage().sceneName(), "Splash");
        EXPECT_FALSE(database().GetUserProfile());
        EXPECT_FALSE(platform::AdMediation::instance().isInitialized());
        EXPECT_FALSE(platform::SocialLogin::instance().isInitialized());
        // No push token means that the launch did not register for messages either.
        EXPECT_TRUE(globals().PushDeviceToken.empty());
    }
}

TEST_F(SettingsTest, HelpFollowsTheRemoteSwitches) {
    startAtHome();
    openSettings();
    tapRow("Power-ups");
    wait(1);
    EXPECT_TRUE(shows("Hammer") && shows("Swap"));
    EXPECT_FALSE(shows("Bomb") || shows("Shuffle"));
    back();

    // Set before the page opens, so that its blocks and its legend are both built with the other
    // set of suffixes.
    globals().isNewBlockTextAbbreviation = false;
    tapRow("How to Play");
    wait(1);
    int matched = 0;
    stage().scene()->visit([&](Node& node) {
        const auto* legend = dynamic_cast<const Label*>(&node);
        // Nodes that are not labels and labels without the pattern both end up as npos, so one
        // check skips them.
        const auto colon = legend ? legend->text().find(": 10") : std::string::npos;
        if (colon == std::string::npos)
            return;
        // The block is the first child of the legend's first sibling. A change in that layout
        // makes the cast throw instead of comparing the wrong thing.
        const auto& block = dynamic_cast<BlockDummy&>(*node.parent()->children().front()->children().front());
        // What stands before the colon is the suffix. A legend that begins with K has its colon at
        // 1, and the block beside it has to end in K.
        EXPECT_THAT(block.valueText->text(), testing::EndsWith(legend->text().substr(0, colon)));
        ++matched;
    });
    // Without the count the test would pass if the visit matched nothing.
    EXPECT_EQ(matched, 60);
}

TEST_F(SettingsTest, AThemeAppliesAtOnceAndAWallpaperUnlessCancelled) {
    startInGame();
    driver().open(ScreenType::ThemeSelector);
    // Cancelling leaves no wallpaper chosen, while the other way out keeps the selection. The
    // cancelled round comes first, so its result cannot be left over from the other.
    for (const auto& [wayOut, wallpaper] : {std::pair{"onBtnCancel", -1}, {"pop", 2}}) {
        tap("onBtnWallpapersClick");
        tap("onSelectionClick#3");
        tap(wayOut);
        EXPECT_EQ(themes().CurrentWallpaperId(), wallpaper);
        wait(1);
    }
    tap("OnClick#3");
    EXPECT_EQ(themes().CurrentTheme().themeId, 704);
    // Choosing a theme also takes away the wallpaper that the loop left in place.
    EXPECT_EQ(themes().CurrentWallpaperId(), ThemeManager::noWallpaper);
}

TEST_F(SettingsTest, TheThemeInUseIsMarkedAndTappingItAgainAppliesItAgain) {
    startAtHome();
    // Gives the tap on the theme in use something to change, and comes before the subscription so
    // that it is not counted.
    themes().OnWallpaperChanged(1);
    int changes = 0;
    EventBusManager::subscribe(EvtType::ThemeChange, {&owner, [&] { ++changes; }});
    pushScreen(ScreenType::ThemeSelector, ThemeSelectorData{.winMin = 1});
    wait(1);
    const auto marked = [](const char* mark) { return std::ranges::count(inspect::texts(), std::string(mark)); };
    std::vector<std::string> names;
    // Keeps the order on screen and drops all other texts, so the comparison also checks the order
    // of the themes.
    std::ranges::copy_if(inspect::texts(), std::back_inserter(names), [](const std::string& text) {
        return std::ranges::count(std::array{"DEFAULT", "CLASSIC", "PASSION PUNCH", "CLOUD 9", "CORAL MIST"}, text);
    });
    EXPECT_THAT(names, ElementsAre("DEFAULT", "CLASSIC", "PASSION PUNCH", "CLOUD 9", "CORAL MIST"));
    EXPECT_EQ(marked("IN USE"), 1);
    EXPECT_EQ(marked("SELECT"), 4);

    tap("OnClick");
    // The theme is already in use, yet the tap must announce a change and clear the wallpaper.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(themes().CurrentTheme().themeId, ThemeManager::defaultThemeId);
    EXPECT_EQ(themes().CurrentWallpaperId(), ThemeManager::noWallpaper);
    tap("OnClick#2");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(prefs().getInt(PrefKeys::themeId), 703);
    // The mark has moved and not been added: there is still just one.
    EXPECT_EQ(marked("IN USE"), 1);
}

TEST_F(SettingsTest, APreviewShowsNoMoreBlocksThanItsRangeHolds) {
    startAtHome();
    // The highest exponent shown is 606, so from 603 only 603 to 606 are left, four blocks, and
    // from 608 none. From 20 there is room for all nine within 20 to 32.
    for (const auto& [winMin, count, lowest, highest] :
         {std::tuple{0, 9u, 1, 12}, {20, 9u, 20, 32}, {603, 4u, 603, 606}, {608, 0u, 0, 0}}) {
        pushScreen(ScreenType::ThemeSelector, ThemeSelectorData{.winMin = winMin});
        wait(1);
        // A set, so that a value shown twice makes the count fall short.
        std::set<int> exps;
        inspect::button("OnClick").visit([&](Node& node) {
            if (const auto* block = dynamic_cast<const BlockDummy*>(&node))
                exps.insert(block->ValueExp);
        });
        EXPECT_EQ(exps.size(), count) << winMin;
        // An empty set has no first or last element to read, which is the case for 608.
        if (!exps.empty()) {
            EXPECT_GE(*exps.begin(), lowest) << winMin;
            EXPECT_LE(*exps.rbegin(), highest) << winMin;
        }
        back();
        wait(1);
    }
}

} // namespace
} // namespace zentiq
