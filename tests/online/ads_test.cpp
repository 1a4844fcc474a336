#include "app/pref_keys.h"
#include "online/ads/ad_revenue.h"
#include "platform/standin/standin_ad_bidder.h"
#include "support/ads_fixture.h"

#include <set>

namespace zentiq {
namespace {

using Ads = AdsFixture;
using Statuses = std::vector<int>;
constexpr int gaps = FeaturesTypes::INTERSTITIAL_ADS;

// The banner's node can stay in the overlay while hidden, so being active counts as well as the
// name.
bool isBannerOnScreen() {
    bool found = false;
    stage().overlay().visit([&](Node& node) { found |= node.name() == "adBanner" && node.active(); });
    return found;
}

TEST_F(Ads, InterstitialPacing) {
    // A placement and the seconds since its clock last started, with the expected answer. The
    // defaults describe a player who installed long enough ago and has not paid.
    struct Case {
        const char* placement;
        double since;
        bool admitted;
        double installAge = 1000;
        bool paying = false;
    };
    const auto check = [](const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            // The other clock is set so that reading it by mistake gives the wrong answer.
            const bool fromBackground = std::string_view(each.placement) == "BG";
            const DateTime since = now().addSeconds(-each.since);
            // An admitted case puts the other clock a day ahead, which would refuse it, and a
            // refused case a day back, which would admit it.
            const DateTime other = now().addDays(each.admitted ? 1 : -1);
            globals().appBGDT = fromBackground ? since : other;
            globals().lastIntShownDT = fromBackground ? other : since;
            prefs().setDateTime(PrefKeys::installDt, now().addSeconds(-each.installAge));
            profile().isIAPUser = each.paying ? Status::YES : Status::NO;
            EXPECT_EQ(ads().doShowIntersialForGame(each.placement), each.admitted)
                << each.placement << " after " << each.since << " s, installed for " << each.installAge << " s";
        }
    };
    start();
    // The limits are strict: "GameOver" is refused at exactly 120 s and admitted at 120.1. Ad
    // breaks and returns from the background need more than 180 s, and a paying player's ad break
    // more than 220. The install must also be about 120 s old. Placements without a rule are
    // refused however long the wait, and the names are case-sensitive.
    check({
        {"GameOver", 120, false},
        {"GameOver", 120.1, true},
        {"Home", 121, true},
        {"NewBlockOpen", 121, true},
        {"GameOver", 500, false, 120.4},
        {"GameOver", 500, true, 120.6},
        {"AdBreak", 180, false},
        {"AdBreak", 181, true},
        {"AdBreak", 220, false, 1000, true},
        {"AdBreak", 221, true, 1000, true},
        {"BG", 180, false},
        {"BG", 181, true},
        {"PausedScreen", 9999, false},
        {"BlockDU", 9999, false},
        {"gameover", 9999, false},
    });

    // The row mixes a word, an empty text, the largest int and a zero, and the pacing must still
    // give an answer. An ad break is refused after 9999 s to one player and admitted after 41 s to
    // a paying one, so the two do not share a single limit.
    setRow({.type = gaps, .tag1 = "soon", .tag2 = "", .tag3 = "2147483647", .tag4 = "0"});
    check({
        {"GameOver", 0.1, true, 1},
        {"BG", 1e6, false},
        {"AdBreak", 9999, false},
        {"AdBreak", 41, true, 1000, true},
    });
}

TEST_F(Ads, InterstitialRestartsThePacingWhenItIsDismissed) {
    start();
    int reloadChecks = 0;
    EventBusManager::subscribe(EvtType::GoesToBGEarly, {&owner, [&] { ++reloadChecks; }});
    skip(200);
    ads().showInterstitial("AdBreak");
    wait(0.5);
    // Too early: an interstitial cannot be closed in its first second, so this press leaves it
    // open and the block in force.
    pressBack();
    EXPECT_TRUE(globals().blockInterstitialAds) << "closed within its first second";
    skip(500);
    wait(0.5);
    pressBack();
    wait(0.1);

    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_EQ(reloadChecks, 1);
    EXPECT_EQ(globals().userSession.intShow, 1);
    EXPECT_EQ(events("INT_AdBreak").size(), 1u);
    EXPECT_EQ(events("INT").size(), 2u);
    // The ad was on screen for over 500 s, so counting from its display would admit the next one
    // here. The pause runs from its dismissal, and 121 s more are enough.
    EXPECT_FALSE(ads().doShowIntersialForGame("GameOver"));
    skip(121);
    EXPECT_TRUE(ads().doShowIntersialForGame("GameOver"));
}

TEST_F(Ads, AdFreePlayerGetsOnlyVideos) {
    start();
    skip(200);
    ads().showBanner();
    EXPECT_TRUE(isBannerOnScreen());
    profile().isAddFree = Status::YES;
    // Hiding and showing again must not bring the banner back once the player is free of ads.
    ads().hideBanner();
    ads().showBanner();
    EXPECT_FALSE(isBannerOnScreen());
    EXPECT_FALSE(ads().doShowIntersialForGame("GameOver"));
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
}

TEST_F(Ads, AnAdFreePlayerHasNoBannerUntilAdsComeBack) {
    start();
    profile().isAddFree = Status::YES;
    // Stored before the restart, so that the next launch already knows the player is free of ads.
    app().updateUserProfile(profile(), false);
    restart();
    app().appStartUp({});
    wait(0.5);
    ads().showBanner();
    wait(130);
    EXPECT_FALSE(isBannerOnScreen());
    // The banner is not merely hidden: none was requested. It is loaded on demand when ads return.
    EXPECT_EQ(banner().loadRequests, 0);

    // Another player, with ads, signs in.
    profile().isAddFree = Status::NO;
    ads().showBanner();
    wait(0.5);
    EXPECT_TRUE(isBannerOnScreen());
    EXPECT_EQ(banner().loadRequests, 1);
}

TEST_F(Ads, VideoReportsEachEndingOnceAndCountsOnlyTheReward) {
    start();
    const auto heardAfter = [&](const std::function<void()>& meanwhile) {
        Statuses heard;
        // Declared after heard and so destroyed before it, which keeps the caller from outliving
        // the vector its callback fills.
        Owner caller;
        ads().showRewardBaseAd({&caller, [&](int status) { heard.push_back(status); }}, "Shop");
        wait(1);
        meanwhile();
        wait(4);
        return heard;
    };
    // A video that was shown gives 300 first, then 400 if it was dismissed or 100 if it was
    // watched to the end. One that never came up gives just -100.
    EXPECT_EQ(heardAfter([&] { pressBack(); }), (Statuses{300, 400}));
    EXPECT_EQ(globals().userSession.rvShow, 0);
    EXPECT_EQ(heardAfter([] {}), (Statuses{300, 100}));
    EXPECT_FALSE(globals().blockInterstitialAds);

    // The failed display uses up the loaded video and its replacement fails to load, so the next
    // call finds nothing to show.
    video().display.fails = video().loading.fails = true;
    EXPECT_EQ(heardAfter([] {}), Statuses{-100}) << "failed to display";
    EXPECT_EQ(heardAfter([] {}), Statuses{-100}) << "nothing loaded";
    EXPECT_EQ(globals().userSession.rvShow, 1);
    EXPECT_EQ(prefs().getInt(PrefKeys::todayRvCount), 1);
    EXPECT_EQ(events("RV").size(), 2u);
    EXPECT_EQ(events("RV_Shop").size(), 3u);
}

TEST_F(Ads, PayingUserWaitsBetweenVideos) {
    start();
    setRow({.type = FeaturesTypes::REWARDED_ADS, .tag3 = "600"});
    ads().showRewardBaseAd({}, "Shop");
    wait(4);
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
    profile().isIAPUser = Status::YES;
    skip(598);
    // 602 s have passed since the video was requested, yet the pause of 600 s is not over: it
    // starts later than the request. Three seconds more complete it.
    EXPECT_FALSE(ads().isRewardedVideoAvailable());
    skip(3);
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
}

TEST_F(Ads, LoadedAdsExpireAndAreReplaced) {
    for (const auto& [network, minutes] : {std::pair{"Big Meta Ads", 60}, {"Google AdMob", 60}, {"meta", 240}}) {
        reinstall();
        // Set between the reinstall and the start, so that the first ads already carry this
        // network's name.
        sdk().networkName = network;
        start();
        skip(minutes * 60 - 5);
        EXPECT_TRUE(ads().isRewardedVideoAvailable()) << network;
        // Five seconds before the limit became five seconds after it. The replacement arrives
        // during the short wait below.
        skip(10);
        EXPECT_FALSE(ads().isRewardedVideoAvailable()) << network;
        EXPECT_FALSE(ads().doShowIntersialForGame("GameOver")) << network;
        wait(1.5);
        EXPECT_TRUE(ads().isRewardedVideoAvailable()) << network;
        EXPECT_TRUE(ads().doShowIntersialForGame("GameOver")) << network;
    }
}

TEST_F(Ads, FailedLoadIsRetriedSoonAndAnUnansweredOneLate) {
    interstitial().loading.fails = true;
    video().loading.stalls = true;
    standIn<platform::StandinAdBidder>().bidding.fails = true;
    start();
    EXPECT_TRUE(video().extraParameters.contains("bid_error"));
    // Clears the faults, so that the next request of either kind succeeds and what is measured is
    // when it comes.
    interstitial().loading = video().loading = {};
    // A failed load is repeated between 3 and 5 s after the start. The unanswered video request is
    // given up much later, between 175 and 215 s.
    wait(3);
    EXPECT_FALSE(ads().isIntsLoaded());
    wait(2);
    EXPECT_TRUE(ads().isIntsLoaded());

    wait(170);
    EXPECT_EQ(video().loadRequests, 1);
    wait(40);
    EXPECT_EQ(video().loadRequests, 2);
    EXPECT_EQ(interstitial().loadRequests, 2);
}

TEST_F(Ads, SettingMakesThemNeverFill) {
    reinstall(Json::object({{"adsNeverFill", true}}));
    start();
    ads().showBanner();
    // Long enough for a retry after a failed load, which must not fill either.
    wait(10);
    EXPECT_FALSE(isBannerOnScreen());
    EXPECT_FALSE(ads().isIntsLoaded());
    EXPECT_FALSE(ads().isRewardedVideoAvailable());
}

TEST_F(Ads, SecondStartUpWhileStartingSetsNothingUpTwice) {
    // Keeps the service starting for two seconds, so the second launch falls in the middle of the
    // first.
    sdk().startUp.delay = 2;
    start();
    app().appStartUp({});
    wait(4);
    int offers = 0;
    EventBusManager::subscribe(EvtType::VideoAdLoaded, {&owner, [&] { ++offers; }});
    wait(15);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(video().loadRequests, 1);
    EXPECT_EQ(globals().userSession.bnrShow, 1);
}

TEST_F(Ads, ConsentAndMuteReachTheService) {
    sdk().configuration.consentRulesApply = true;
    prefs().setInt(PrefKeys::PrivacyDone, Status::YES);
    sdk().startUp.delay = 1;
    start();
    // Changed after the launch but before the service is up: the values in force when it becomes
    // ready are the ones that must reach it.
    globals().gameSettings.sounds = false;
    profile().adConsent = Status::NO;
    wait(1);
    EXPECT_TRUE(globals().isMaxConsentApply);
    EXPECT_TRUE(sdk().flags.muted);
    EXPECT_EQ(sdk().flags.hasUserConsent, false);
    // Nothing is said about selling data until the CCPA preference is set, so the flag stays
    // without a value.
    EXPECT_EQ(sdk().flags.doNotSell, std::nullopt);

    prefs().setInt(PrefKeys::CCPA, Status::YES);
    profile().adConsent = Status::NO;
    ApplovinManager::instance().updateApplovinConsent();
    EXPECT_EQ(sdk().flags.doNotSell, true);
}

TEST_F(Ads, RevenueIsReportedAndSummed) {
    start();
    // The sum is kept to six decimals: 1.5 plus 0.0000004 stays "1.5", and 0.1 plus 0.2 gives
    // "0.3" without a binary remainder. "1,5" is not readable as a number and counts as nothing,
    // so adding 2 gives "2".
    for (const auto& [before, revenue, after] : {std::tuple{"1.5", 0.0000004, "1.5"},
                                                 {"", 0.0123456789, "0.012346"},
                                                 {"1,5", 2, "2"},
                                                 {"0.1", 0.2, "0.3"},
                                                 {"1E-06", 0.000001, "2E-06"}}) {
        profile().adRev = before;
        OnAdRevenuePaidEvent({"unit", "Google AdMob", "INTER", revenue});
        EXPECT_EQ(database().GetUserProfile()->adRev, after);
    }
    // The event carries the revenue of the last ad alone, not the sum, and the network's display
    // name becomes "admob".
    EXPECT_EQ(events("custom_ad_impression").back().params.dump(),
              R"({"ad_platform":"standin","ad_source":"admob","ad_unit_name":"unit","ad_format":"INTER",)"
              R"("value":1e-06,"currency":"USD"})");
    EXPECT_EQ(events("ad_revenue").back().params["userId"], profile().userId);
}

TEST_F(Ads, LevelEndRulesAndDailyQuota) {
    start();
    EXPECT_FALSE(app().didShowLEAD(5, "INT"));
    setRow({.type = FeaturesTypes::LEAD,
            .tag1 = R"([{"fromLevel":1,"toLevel":10,"minLevel":2,"maxLevel":4,"minTime":60,"adType":"INT"}])"});
    // An ad is due after at least two levels and 60 s of play: twice 29 s is 58 and too little,
    // twice 30 s is enough. At four levels it is due whatever the time.
    for (const auto& [levels, secondsEach, due] :
         {std::tuple{1, 99, false}, {2, 29, false}, {2, 30, true}, {3, 0, false}, {4, 0, true}}) {
        // Restarts the count of levels and seconds, so that a case does not inherit from the one
        // before.
        app().SetLevelCompleteAdvertStatus(1);
        for (int level = 0; level < levels; ++level)
            app().UpdatePrefsOnLevelEnd(secondsEach);
        EXPECT_EQ(app().didShowLEAD(5, "INT"), due) << levels << " levels of " << secondsEach << " s";
    }
    // The last case left an ad due, so these two refusals come from the level range and the ad
    // type alone.
    EXPECT_FALSE(app().didShowLEAD(11, "INT"));
    EXPECT_FALSE(app().didShowLEAD(5, "RV"));

    setRow({.type = FeaturesTypes::REWARDED_ADS, .tag1 = "1"});
    EXPECT_TRUE(app().isRVQuotaAvailable());
    app().updateTodayRvCount();
    EXPECT_FALSE(app().isRVQuotaAvailable());
    // Turning the clock back a day does not renew the quota. The two days added next pass the day
    // on which it was used up.
    setNow(now().addDays(-1));
    EXPECT_FALSE(app().isRVQuotaAvailable());
    setNow(now().addDays(2));
    EXPECT_TRUE(app().isRVQuotaAvailable());
}

TEST_F(Ads, TimesTableGrowsWithTheDaysPlayed) {
    start();
    // Drawing a factor also counts the day: the first draw gives 1, the same day adds nothing, the
    // next day gives 2 and going back a day adds nothing.
    for (const int dayOffset : {0, 0, 1, -1}) {
        setNow(now().addDays(dayOffset));
        app().getAdBreakMultiplier();
    }
    EXPECT_EQ(prefs().getInt("TableDays"), 2);

    const std::set easy{2, 3, 4, 5, 6, 7, 8, 9};
    const std::set hard{11, 12, 13, 14, 15, 16, 17, 18, 19};
    const std::set none{-1};
    std::set mixed = easy;
    mixed.insert(hard.begin(), hard.end());
    for (const auto& [days, factors] :
         {std::pair{79, easy}, {80, hard}, {81, none}, {218, hard}, {220, mixed}, {222, none}, {224, mixed}}) {
        prefs().setInt("TableDays", days);
        std::set<int> drawn;
        // Enough draws to hit each of up to 17 factors with near certainty, so the sets can be
        // compared as a whole.
        for (int draw = 0; draw < 400; ++draw)
            drawn.insert(app().getAdBreakMultiplier());
        EXPECT_EQ(drawn, factors) << "day " << days;
    }
}

} // namespace
} // namespace zentiq
