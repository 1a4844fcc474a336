/*
 * Links a guest profile to a Facebook or Apple account and unlinks it again, through relaunches,
 * full disks, lost power and late replies. Each flow is started with noteStatus() as its callback,
 * the login sheet is confirmed by a tap, and reports() hands back what was noted, to be compared
 * with succeeded or failed. The tests then compare the profile in memory, the row in the database
 * and the login state, which have to agree. The two-device fixture changes the data folder under
 * one shared backend, so an account can be met from a second installation.
 */
#include "app/scene_names.h"
#include "app/storage/database_manager.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"
#include "online/online_test.h"
#include "platform/save_file.h"
#include "platform/settings.h"
#include "platform/standin/standin_apple_sign_in.h"
#include "support/full_disk.h"
#include "support/loopback_server.h"

namespace zentiq {
namespace {

using platform::StandinAppleSignIn;
using platform::StandinSocialLogin;

class SignInTest : public OnlineTest {
protected:
    // The platform has to be set before the game starts, because linking an Apple account fails on
    // android, as a test below shows.
    SignInTest() : OnlineTest(Json::object({{"platform", "ios"}})) { waitForAppleSetUp(); }

    void waitForAppleSetUp() { wait(2.1); }

    // Changes to options go into whileClosed, so that they are in place before startUp runs. The
    // Apple wait is repeated because each launch sets the login up anew.
    void relaunch(const std::function<void()>& whileClosed = {}) {
        restart(whileClosed);
        startUp();
        waitForAppleSetUp();
    }

    void tap(std::string_view name) {
        Node* button = nullptr;
        // The visit goes on after a match, so of several nodes with the same name the last one
        // visited is clicked. The assertion below leaves only this helper, and the calling test
        // carries on.
        stage().overlay().visit([&](Node& node) { button = node.name() == name ? &node : button; });
        ASSERT_TRUE(button) << name;
        button->onClick();
    }

    std::vector<int> signInWithFacebook() {
        app().linkFacebookUser(noteStatus());
        tap("onSocialLoginContinue");
        return reports();
    }

    std::vector<int> signInWithApple() {
        app().linkAppleAccount(noteStatus());
        tap("onAppleSignInContinue");
        return reports();
    }

    void play(int stars) {
        profile().stars = stars;
        // The board text is derived from the stars, so a restored board shows which play it came
        // from: play(1234) saves "board of 1234".
        profile().savedGame = fmt::format("board of {}", stars);
        app().updateUserProfile(profile(), false);
    }
};

/// Two installations that share a backend over real HTTP.
class TwoDevicesTest : public SignInTest {
protected:
    TwoDevicesTest() {
        // The time is captured once, when the fixture is built, so the shared backend answers each
        // request at that same moment even after a test has skipped ahead.
        web.serve([this, time = now()](const LoopbackServer::Request& request) {
            return shared.answer({.url = request.target, .fields = request.fields}, time);
        });
        options.settings.set("VESKAPIServerURL", web.url());
        relaunch();
    }

    // The application belongs to the base class and would otherwise outlive this class's members.
    // Ending it here stops it before the server and the folders it uses are destroyed.
    ~TwoDevicesTest() override { application.reset(); }

    // A device is nothing but its data folder here; the backend stays the same across the switch.
    void switchTo(const TempFolder& device) {
        relaunch([&] { options.dataDir = device.path(); });
    }

    TempFolder second;
    TempFolder host;
    // Members are destroyed in reverse order, so the web server whose handler calls this backend
    // goes first, then the backend, then the folder with its database. Keep the declarations in
    // this order.
    platform::BackendServer shared{
        {.path = host / "backend.sqlite", .socialKey = platform::settings().text("standInSocialKey")}};
    LoopbackServer web;
};

TEST_F(TwoDevicesTest, FacebookBringsTheGameAlongAndSigningOutGivesAFreshGuest) {
    play(1234);
    const auto firstId = profile().userId;
    EXPECT_EQ(signInWithFacebook(), succeeded);
    // The first sign-in turns the guest into the account, so the id stays the same.
    EXPECT_EQ(profile().userId, firstId);
    EXPECT_FALSE(prefs().has("FBRewardReceived"));

    switchTo(second);
    play(5);
    // Blocks collected by the second device's guest are planted here, to show that they are
    // dropped when the account takes over.
    globals().userBlocksCollected = {{3, 9}};
    EXPECT_EQ(signInWithFacebook(), succeeded);
    EXPECT_FALSE(globals().userBlocksCollected);
    // Relaunching proves that the account's profile was saved on this device and does not just
    // live in memory.
    relaunch();
    EXPECT_TRUE(social().isLoggedIn());
    EXPECT_EQ(profile().userId, firstId);
    EXPECT_EQ(profile().savedGame, "board of 1234");
    EXPECT_EQ(profile().firstName, StandinSocialLogin::accountName);
    EXPECT_EQ(profile().loginType, "FB");
    EXPECT_EQ(prefs().getInt("FBRewardReceived"), 100);

    play(2000);
    app().FacebookLogout(noteStatus());
    EXPECT_EQ(reports(), succeeded);
    EXPECT_FALSE(social().isLoggedIn());
    EXPECT_NE(profile().userId, firstId);
    // After signing out, the diamonds, the empty board and the new id belong to a fresh guest,
    // with nothing left of the account.
    EXPECT_EQ(profile().stars, 300);
    EXPECT_EQ(profile().savedGame, "");
    EXPECT_EQ(profile().loginType, "NA");

    EXPECT_EQ(signInWithFacebook(), succeeded);
    // The 2000 were played just before signing out, so getting them back shows that they had
    // reached the backend.
    EXPECT_EQ(profile().stars, 2000);
}

TEST_F(TwoDevicesTest, AppleBringsTheGameAlongEvenWhenTheGuestIsPushedFirst) {
    play(1234);
    const auto firstId = profile().userId;
    EXPECT_EQ(signInWithApple(), succeeded);

    switchTo(second);
    // A day passes so that this device's guest is sent to the backend before the sign-in. The
    // account from the first device must still win over that newer row.
    skip(24 * 3600);
    EXPECT_EQ(signInWithApple(), succeeded);
    EXPECT_EQ(profile().userId, firstId);
    EXPECT_EQ(profile().stars, 1234);
    EXPECT_EQ(profile().emailId, StandinAppleSignIn::accountId);
}

TEST_F(SignInTest, EveryFailedFacebookLoginReportsOnceAndKeepsTheGuest) {
    // The first three troubles hit the social login and its profile query, the last three the
    // backend's answer. The endless score pads an empty text to 257 nines, one digit more than the
    // 256 that a test further down accepts.
    const std::pair<const char*, std::function<void()>> troubles[] = {
        {"login refused", [] { social().manner.fails = true; }},
        {"graph error", [] { social().scriptedGraph = {.error = "down"}; }},
        {"no name", [] { social().scriptedGraph = {.rawResult = R"({"id":"1"})"}; }},
        {"backend down", [] { backend().manner.fails = true; }},
        {"nameless profile", [] { backend().scriptedReply = accepted("[{}]"); }},
        {"endless score",
         [] { backend().scriptedReply = accepted(fmt::format(R"([{{"userId":"x","maxScore":"{:9>257}"}}])", "")); }},
    };
    play(1234);
    for (const auto& [name, arrange] : troubles) {
        SCOPED_TRACE(name);
        // The relaunch comes before the trouble is arranged, so the fault meets the sign-in and
        // not the launch.
        relaunch();
        arrange();
        EXPECT_EQ(signInWithFacebook(), failed);
        // A callback left behind could be called by a later flow and report a second time.
        EXPECT_FALSE(app().statusCallBack);
        EXPECT_FALSE(social().isLoggedIn());
        EXPECT_EQ(profile().loginType, "NA");
        EXPECT_EQ(profile().stars, 1234);
    }
}

TEST_F(SignInTest, OnAFullDiskSigningInAndOutFailsAndLeavesThePlayerAsTheyWere) {
    play(1234);
    const std::string guest = profile().userId;
    {
        // The disk is full only while this object lives, so the checks after the block run with
        // room to write again.
        const FullDisk fullDisk;
        EXPECT_EQ(signInWithFacebook(), failed);
    }
    EXPECT_FALSE(social().isLoggedIn());
    EXPECT_EQ(profile().loginType, "NA");
    // This reads the stored row, since the profile in memory could look right while the save was
    // half changed.
    EXPECT_EQ(database().GetUserProfile()->userId, guest);

    ASSERT_EQ(signInWithFacebook(), succeeded);
    // The score is changed in memory only. A failed sign-out must neither lose it nor put the
    // stored profile back over it.
    profile().maxScore = "5000";
    {
        const FullDisk fullDisk;
        app().FacebookLogout(noteStatus());
        EXPECT_EQ(reports(), failed);
    }
    EXPECT_TRUE(social().isLoggedIn());
    EXPECT_EQ(profile().loginType, "FB");
    EXPECT_EQ(profile().maxScore, "5000") << "what was played since the last save is still in play";
    EXPECT_EQ(database().GetUserProfile()->stars, 1234);

    // The same call succeeds once there is room, so the failed attempt left nothing that blocks
    // the next one.
    app().FacebookLogout(noteStatus());
    EXPECT_EQ(reports(), succeeded);
    EXPECT_NE(profile().userId, guest);
}

TEST_F(SignInTest, ASignOutOutlivesAPowerLoss) {
    EXPECT_EQ(signInWithFacebook(), succeeded);
    // Long since copied from the log into the file itself.
    ASSERT_TRUE(platform::SaveFile::instance().makeDurable());
    app().FacebookLogout(noteStatus());
    EXPECT_EQ(reports(), succeeded);

    // The token is gone for good, while the save file may lose its log.
    loseThePowerAndRestart();
    startUp();
    // The profile and the login have to agree after the restart: an old save with loginType FB
    // would name an account whose token no longer exists.
    EXPECT_FALSE(social().isLoggedIn());
    EXPECT_EQ(profile().loginType, "NA");
}

TEST_F(SignInTest, ASignInThatLandsOnceTheGameIsUpDealsTheAccountsBoard) {
    EXPECT_EQ(signInWithFacebook(), succeeded);
    const std::string account = profile().userId;
    app().FacebookLogout(noteStatus());
    EXPECT_EQ(reports(), succeeded);

    // Begun on Home, the sign-in's lookup answers once the player is in the game with the guest's board.
    backend().manner.delay = 2;
    app().linkFacebookUser(noteStatus());
    tap("onSocialLoginContinue");
    stage().loadScene(SceneNames::game);
    wait(1);
    ASSERT_TRUE(GameCore::tryInstance());
    ASSERT_NE(profile().userId, account);
    wait(3);
    EXPECT_EQ(statuses, succeeded);
    EXPECT_EQ(profile().userId, account);
    // Changing the profile is not enough: the running game must also have replaced the guest's
    // board with the account's.
    EXPECT_FALSE(gameCore().isAnotherPlayersBoard());
}

TEST_F(SignInTest, LinkingAnAccountKeepsWhatWasPlayedSinceASaveFailed) {
    play(1234);
    profile().maxScore = "5000";
    {
        // This save fails, so from here on the 5000 exists only in memory. Linking has to start
        // from the profile in memory, not from the older stored row.
        const FullDisk fullDisk;
        app().updateUserProfile(profile(), false);
    }
    EXPECT_EQ(signInWithFacebook(), succeeded);
    EXPECT_EQ(profile().maxScore, "5000");
    EXPECT_EQ(database().GetUserProfile()->maxScore, "5000");
}

TEST_F(SignInTest, AnAccountInDebtIsTakenOverWithNoDiamonds) {
    // 256 digits is the longest score the tests show being accepted, and it must survive
    // unchanged, so it has to be kept as text. The negative stars in the same reply become 0, in
    // memory and in the database.
    const std::string best(256, '9');
    backend().scriptedReply =
        accepted(Json::array({Json::object({{"userId", "debtor"}, {"stars", -999'999}, {"maxScore", best}})}).dump());
    EXPECT_EQ(signInWithFacebook(), succeeded);
    backend().scriptedReply.reset();
    EXPECT_EQ(profile().userId, "debtor");
    EXPECT_EQ(profile().maxScore, best);
    EXPECT_EQ(profile().stars, 0);
    EXPECT_EQ(database().GetUserProfile()->stars, 0);
}

TEST_F(SignInTest, BackingOutOfASheetOrBeingOfflineFailsTheFlow) {
    const std::function<void()> flows[] = {
        [&] { app().linkFacebookUser(noteStatus()); },
        [&] { app().linkAppleAccount(noteStatus()); },
        [&] { app().getLeaderBoard({}, LeaderBoardTypes::FRIENDS, noteResult()); },
    };
    // The number of overlay children is noted first, so that a sheet left open after going back
    // would show up as one too many.
    const auto shownBefore = stage().overlay().children().size();
    for (const auto& start : flows) {
        start();
        // Nothing may be reported while the sheet is still open; the failure comes only from going
        // back.
        EXPECT_TRUE(reports().empty());
        stage().input().post({.kind = InputEvent::Kind::Back});
        EXPECT_EQ(reports(), failed);
        EXPECT_EQ(stage().overlay().children().size(), shownBefore);
    }

    ASSERT_EQ(signInWithFacebook(), succeeded);
    // Signing out needs the backend, so without a connection it is refused and the account stays
    // linked.
    setOnline(false);
    app().FacebookLogout(noteStatus());
    EXPECT_EQ(reports(), failed);
    EXPECT_EQ(profile().loginType, "FB");
}

TEST_F(SignInTest, AppleGivesTheNameOnceAndARevokedLoginIsDropped) {
    ASSERT_EQ(signInWithApple(), succeeded);
    EXPECT_EQ(profile().firstName, StandinAppleSignIn::accountName);
    // A name changed after the first sign-in must not be overwritten by the second.
    profile().firstName = "Chosen";
    ASSERT_EQ(signInWithApple(), succeeded);
    EXPECT_EQ(profile().firstName, "Chosen");

    relaunch();
    EXPECT_EQ(profile().loginType, "APPLE");
    standIn<StandinAppleSignIn>().revoke();
    // The running game hears of the withdrawal itself and drops the login without a relaunch.
    settle();
    EXPECT_EQ(profile().loginType, "NA");

    // Revoked while nobody listens, it is noticed at the next launch.
    relaunch();
    ASSERT_EQ(signInWithApple(), succeeded);
    standIn<StandinAppleSignIn>().revoke();
    relaunch();
    EXPECT_EQ(profile().loginType, "NA");
    EXPECT_EQ(profile().emailId, "");

    relaunch([&] { options.settings.set("platform", "android"); });
    app().linkAppleAccount(noteStatus());
    EXPECT_EQ(reports(), failed);
}

TEST_F(SignInTest, TheFriendsBoardNamesThePlayerAndTheirFriends) {
    ASSERT_EQ(signInWithFacebook(), succeeded);
    std::string payload;
    // Each request overwrites payload, so it ends up holding the data of the last one sent.
    backend().onRequest.connect({&owner, [&](const auto& request) { payload = request.field("data"); }});
    // The leading zero shows two paths: the score is sent exactly as stored, "064", but listed on
    // the board as "64".
    profile().maxScore = "064";
    // One friend's id is text and the other's a number; both must be read. The request names the
    // player's own id first, while the friends count of 2 leaves the player out.
    social().scriptedGraph = {.rawResult = R"({"data":[{"id":"7"},{"id":8}]})"};
    app().getLeaderBoard({}, LeaderBoardTypes::FRIENDS, noteResult());
    ASSERT_EQ(reports(), succeeded);
    EXPECT_EQ(payload, R"({"lbId":null,"lbType":20,"maxScore":"064","fbIds":"100000000000001,7,8"})");
    EXPECT_EQ(result.as<std::vector<LeaderBoard>>()->at(0).score, "64");
    EXPECT_EQ(app().getFriendsCount(), 2);

    // A bare list is not the expected object with data, so the call fails and the earlier count
    // stays.
    social().scriptedGraph = {.rawResult = "[]"};
    app().getLeaderBoard({}, LeaderBoardTypes::FRIENDS, noteResult());
    EXPECT_EQ(reports(), failed);
    EXPECT_EQ(app().getFriendsCount(), 2);
}

} // namespace
} // namespace zentiq
