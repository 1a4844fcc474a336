#include "app/globals.h"
#include "app/scene_names.h"
#include "app/screens/dialogs/dialog_data.h"
#include "engine/scene/stage.h"
#include "online/ads/ad_break_screen_data.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "platform/standin/standin_ad_mediation.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using Reports = std::vector<bool>;
using Screens = std::vector<std::string>;

class VideoScreen : public PlayTest {
protected:
    VideoScreen() { startInGame(); }

    static auto& video() { return standIn<platform::StandinAdMediation>().slot(platform::AdFormat::Rewarded); }
    static bool& music() { return globals().gameSettings.music; }

    void open() {
        pushScreen(ScreenType::VideoAd,
                   VideoAdData{{&owner, [this](bool earned) { reports.push_back(earned); }}, "Shop"});
    }

    Reports reports;
};

TEST_F(VideoScreen, EveryEndingReportsOnceAndRestoresTheMusic) {
    // One way for the video to end: how the service displays it, when the player acts and how,
    // then the reports and the screens expected afterwards.
    struct Ending {
        const char* name;
        platform::Notifier::Manner display;
        double actAfter;
        std::function<void()> act;
        Reports expected;
        Screens left;
    };
    const auto nothing = [] {};
    const auto pressBack = [this] { back(); };
    const std::vector<Ending> endings{
        {"watched", {}, 1, nothing, {true}, {}},
        {"slow to start", {.delay = 6}, 1, nothing, {true}, {}},
        {"abandoned", {}, 1, [this] { tap("onBtnCloseAd"); }, {false}, {}},
        {"back before the request", {}, 0.2, pressBack, {false}, {}},
        {"back while waiting", {.delay = 2}, 1, pressBack, {false}, {}},
        {"failed to display", {.fails = true}, 0.6, nothing, {false}, {"InfoDialog"}},
        {"error dismissed at once", {.fails = true}, 0.6, pressBack, {false}, {}},
        {"started after the time-out", {.delay = 8.5}, 1, nothing, {false}, {}},
        {"failed just after the time-out", {.fails = true, .delay = 7.55}, 1, nothing, {false}, {"InfoDialog"}},
        {"scene loaded", {}, 1, [] { stage().loadScene(SceneNames::game); }, {}, {}},
    };
    for (const bool musicOn : {true, false}) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(ending.name);
            music() = musicOn;
            video().display = ending.display;
            open();
            wait(ending.actAfter);
            // The rounds that act sooner say nothing about the music at that moment, as the video
            // may not have begun or may already have failed.
            if (ending.actAfter >= 1) {
                EXPECT_FALSE(music());
            }
            ending.act();
            // Longer than the longest delay of 8.5 s, so a video that starts after the time-out
            // has its chance to report a second time.
            wait(12);
            // The exchange empties the vector for the next ending. Loading a scene is the one
            // ending that expects no report, though the music still has to come back.
            EXPECT_EQ(std::exchange(reports, {}), ending.expected);
            EXPECT_EQ(screens(), ending.left);
            EXPECT_EQ(music(), musicOn);
            // Clears the dialog that some endings leave, so that the next one starts with no
            // screen open.
            popScreen(ScreenType::InfoDialog);
        }
    }
}

TEST_F(VideoScreen, TimeOutBelongsToItsOwnOpening) {
    open();
    wait(0.2);
    back();
    // The second opening comes 4.2 s after the first. A time-out left over from the first would
    // strike about 3.8 s into the second and fail the check at 7.9 s.
    wait(4);
    video().display.stalls = true;
    open();
    wait(7.9);
    EXPECT_EQ(screens(), (Screens{"VideoAd", "Loader"}));
    wait(0.4);
    EXPECT_EQ(screens(), Screens{"InfoDialog"});
    EXPECT_TRUE(shows("Video is unavailable"));
    EXPECT_EQ(reports, (Reports{false, false}));
}

TEST_F(VideoScreen, LateVideoLeavesOtherDialogsAlone) {
    video().display.delay = 10;
    open();
    // By now the time-out has reported false and put up its dialog, which back() closes. The video
    // is still due, and the two screens pushed next must survive it.
    wait(8.5);
    back();
    pushScreen(ScreenType::InfoDialog, InfoData{});
    pushScreen(ScreenType::Loader, LoaderData{});
    wait(6);
    EXPECT_EQ(screens(), (Screens{"InfoDialog", "Loader"}));
    EXPECT_EQ(reports, Reports{false});
}

class AdBreak : public PlayTest {
protected:
    AdBreak() { startInGame(); }

    void openOnDay(int day) {
        prefs().setInt("TableDays", day);
        // With today stored as the date of the last table, opening the screen does not count a new
        // day and the given number stands.
        prefs().setDateTime("tableDt", now());
        shownAt = closedAt = {};
        // The opening time is fixed when the lambda is made, before the screen is pushed, and each
        // call measures from it.
        const auto elapsed = [opened = now()] { return (now() - opened).totalSeconds(); };
        pushScreen(ScreenType::AdBreakScreen,
                   AdBreakScreenData{{&owner,
                                      [=, this] {
                                          shownAt.push_back(elapsed());
                                          ads().showInterstitial("AdBreak");
                                      }},
                                     {&owner, [=, this] { closedAt.push_back(elapsed()); }}});
    }

    // Matches exactly one time, within a tenth of a second, so a callback that ran twice or not at
    // all fails.
    static auto onceAt(double seconds) { return testing::ElementsAre(testing::DoubleNear(seconds, 0.1)); }

    std::vector<double> shownAt;
    std::vector<double> closedAt;
};

TEST_F(AdBreak, ClosesByItselfWhenTheGateRefuses) {
    // Day 81 has no times table, so its ad is due after 1 s instead of 3.1 s. The game has only
    // just begun, so the interstitial is refused and the screen has to close by itself.
    for (const auto& [day, hasTable, show, close] : {std::tuple{1, true, 3.1, 4.4}, {81, false, 1.0, 3.4}}) {
        openOnDay(day);
        wait(0.6);
        EXPECT_EQ(shows("×"), hasTable);
        EXPECT_TRUE(shows("+5"));
        wait(5);
        EXPECT_THAT(shownAt, onceAt(show));
        EXPECT_THAT(closedAt, onceAt(close));
        EXPECT_EQ(screens(), Screens{});
    }
}

TEST_F(AdBreak, DismissingTheAdClosesItEarlyAndOnce) {
    // Gets past the 180 s that an ad break has to wait, so this time the interstitial is really
    // shown.
    skip(200);
    openOnDay(81);
    wait(2.2);
    // The ad came up at 1 s, and dismissing it at 2.2 s closes the screen then, not at the 3.4 s
    // it takes without an ad.
    back();
    wait(5);
    EXPECT_THAT(closedAt, onceAt(2.2));
}

TEST_F(AdBreak, BackingOutTellsNobody) {
    openOnDay(81);
    // Half a second is before the ad is due at 1 s, so neither callback has run yet.
    wait(0.5);
    back();
    wait(5);
    EXPECT_TRUE(shownAt.empty());
    EXPECT_TRUE(closedAt.empty());
    EXPECT_EQ(screens(), Screens{});
}

} // namespace
} // namespace zentiq
