#include "app/event_bus.h"
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/navigation.h"
#include "engine/scene/stage.h"
#include "platform/standin/standin_ad_mediation.h"
#include "platform/standin/standin_backend.h"
#include "rewards/gifts/gift_manager.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

class Gifts : public PlayTest {
protected:
    void SetUp() override { startInGame(); }

    static platform::StandinBackend& backend() { return platform::StandinBackend::instance(); }

    /// Leaves a gift at the backend and asks for it as the profile screen does.
    void offer(int gift) {
        // The grant comes first, so that init finds it at the backend; the short wait lets the
        // answer reach isButtonShown.
        backend().server.grantGift(profile().userId, gift);
        GiftManager::instance().init({&profileScreen, [this](bool shown) { isButtonShown = shown; }});
        wait(0.2);
    }

    void claim() {
        GiftManager::instance().onBtnGiftClick();
        wait(1);
    }

    Owner profileScreen;
    bool isButtonShown = false;
};

TEST_F(Gifts, DiamondsAndTheAdFreeStateAreCreditedAndPushedAtOnce) {
    int pushes = 0;
    backend().onRequest.connect({&owner, [&](const platform::HttpRequest& request) {
                                     pushes += request.field("apiSubType") == "SaveUserProfile";
                                 }});
    // Stars start at 300, so 250 makes 550; the ad-free gift then changes the flag and leaves the
    // stars alone.
    const std::tuple<int, int, const char*> gifts[] = {
        {250, Status::NO, "You have been rewarded with +250 diamonds"},
        {GiftManager::adFreeGift, Status::YES, "Congratulations! AdFree Activated"},
    };
    for (const auto& [gift, isAdFree, message] : gifts) {
        offer(gift);
        EXPECT_TRUE(isButtonShown);
        claim();
        EXPECT_EQ(std::pair(profile().stars, profile().isAddFree), std::pair(550, isAdFree));
        EXPECT_EQ(screens(), std::vector<std::string>{"InfoDialog"});
        EXPECT_TRUE(shows(message));
        EXPECT_FALSE(isButtonShown);
        popScreen(ScreenType::InfoDialog);
    }
    EXPECT_EQ(pushes, 2);
}

TEST_F(Gifts, AFullPurseIsNotToldOfDiamondsItCouldNotTake) {
    profile().stars = INT_MAX;
    offer(250);
    claim();
    EXPECT_EQ(profile().stars, INT_MAX);
    EXPECT_THAT(screens(), testing::IsEmpty());
    EXPECT_FALSE(isButtonShown);
}

TEST_F(Gifts, NothingIsCreditedUnlessTheBackendHandsItOver) {
    offer(-5);
    EXPECT_FALSE(isButtonShown);

    // Each mishap strikes between the offer and the claim. Going offline has to stay last, as
    // nothing in the loop restores the connection.
    const std::function<void()> mishaps[] = {
        [] { backend().server.grantGift(profile().userId, 0); },
        [] { backend().scriptedReply = "<html>"; },
        [this] { setOnline(false); },
    };
    for (const auto& mishap : mishaps) {
        // Clears the broken reply left by an earlier round, which would otherwise spoil the offer
        // too.
        backend().scriptedReply.reset();
        offer(250);
        mishap();
        claim();
        EXPECT_EQ(profile().stars, 300);
        EXPECT_EQ(screens(), std::vector<std::string>{"InfoDialog"});
        EXPECT_FALSE(isButtonShown);
        popScreen(ScreenType::InfoDialog);
    }
}

TEST_F(Gifts, ASlowClaimIsCreditedOnceThoughTheScreenAndItsSceneAreGone) {
    offer(250);
    // Set after the offer, so that just the claim is slow. The one second that claim() waits ends
    // before the answer, so backing out, claiming again and unloading the scene all happen while
    // it is pending.
    backend().manner.delay = 5;
    claim();
    back();
    claim();
    profileScreen.renew();
    stage().unloadScene();
    wait(10);
    EXPECT_EQ(profile().stars, 550);
}

TEST_F(Gifts, AClaimAnsweredAfterBackingOutLeavesAnotherLoaderAlone) {
    offer(250);
    backend().manner.delay = 5;
    claim();
    back();
    pushScreen(ScreenType::Loader, LoaderData{});
    wait(10);
    EXPECT_EQ(profile().stars, 550);
    // The late answer may close only the loader of its own claim, so the one pushed meanwhile
    // still stands under the dialog.
    EXPECT_EQ(screens(), (std::vector<std::string>{"Loader", "InfoDialog"}));
}

using AdFreeGift = PlayTest;

bool isBannerOnScreen() {
    bool found = false;
    stage().overlay().visit([&](Node& node) { found |= node.name() == "adBanner" && node.activeInHierarchy(); });
    return found;
}

TEST_F(AdFreeGift, TakesTheBannerDownForGood) {
    startInGame();
    stage().loadScene(SceneNames::home);
    wait(2);
    // Without a banner here, its absence later would prove nothing.
    ASSERT_TRUE(isBannerOnScreen());
    platform::StandinBackend::instance().server.grantGift(profile().userId, GiftManager::adFreeGift);

    tap("onBtnProfileClick");
    tap("onBtnGiftClick");
    waitUntil([] { return isOpen(ScreenType::InfoDialog); });
    EXPECT_FALSE(isBannerOnScreen()) << "at once";
    waitUntil([] { return shows("Congratulations! AdFree Activated"); });

    // A reference, so that booked() reads the slot's current count on each call.
    const auto& banner = standIn<platform::StandinAdMediation>().slot(platform::AdFormat::Banner);
    int bannerLoads = 0;
    EventBusManager::subscribe(EvtType::OnBannerLoaded, {&owner, [&] { ++bannerLoads; }});
    const auto booked = [&] {
        return std::tuple(banner.loadRequests, bannerLoads, events("custom_ad_impression").size(), profile().adRev);
    };
    const auto bookedAtGift = booked();
    tap("onBtnOk");
    back();
    tap("OnBtnPlayClick");
    waitUntil([] { return stage().sceneName() == SceneNames::game && canTap("onBtnSettingsClick"); });
    for (const char* button : {"onBtnPauseClick", "onBtnDRClick", "onBtnShopDiaClick", "onBtnLeaderboardClick",
                               "onBtnThemesClick", "onBtnProfileClick", "onBtnSettingsClick"})
        EXPECT_TRUE(canTap(button)) << button;

    // The long wait, the return from the background and the closed pause menu each give a banner a
    // chance to come back.
    wait(150);
    driver().run("background");
    wait(1);
    driver().run("foreground");
    wait(1);
    tap("onBtnPauseClick");
    back();
    wait(1);
    EXPECT_FALSE(isBannerOnScreen());
    EXPECT_EQ(booked(), bookedAtGift) << "no loads, no impressions, no revenue";
}

} // namespace
} // namespace zentiq
