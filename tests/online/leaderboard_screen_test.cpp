#include "app/app_manager.h"
#include "app/constants.h"
#include "app/records/record_json.h"
#include "app/scene_names.h"
#include "app/screens/navigation.h"
#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "app/ui/art.h"
#include "app/ui/list/list_view_item.h"
#include "engine/scene/stage.h"
#include "online/leaderboard/board_rules.h"
#include "online/leaderboard/leaderboard_data.h"
#include "online/leaderboard/row_look.h"
#include "online/profile/portrait.h"
#include "platform/standin/standin_backend.h"
#include "platform/standin/standin_social_login.h"
#include "support/crowd.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using namespace LeaderBoardTypes;
using testing::ElementsAre;
using testing::IsEmpty;

class LeaderboardTest : public PlayTest {
protected:
    // The wait lets the upload go through before a test scripts a reply or opens a board.
    LeaderboardTest() {
        startAtHome();
        app().updateUserProfileToCloud();
        wait(0.1);
    }

    static platform::StandinBackend& backend() { return standIn<platform::StandinBackend>(); }

    // Wraps the rows in the envelope the game expects, with status 100 for success. An empty list
    // is therefore an accepted answer without rows, not a failed call.
    static void replyWith(const std::vector<LeaderBoard>& rows) {
        backend().scriptedReply = Json::object({{"status", 100}, {"data", toJson(rows)}}).dump();
    }

    // Calling doShowNameChangerPopup first uses up the name prompt, which would otherwise come up
    // over the board. Tests about the prompt push the screen themselves. Whatever onPop the record
    // brings is replaced by the counter, and `{}` opens a board that was not reached from home.
    void openBoard(LeaderboardData record = {.fromHome = true}) {
        app().doShowNameChangerPopup();
        record.onPop = {&owner, [this] { ++pops; }};
        pushScreen(ScreenType::LeaderBoard, record);
        wait(1.5);
    }

    // The reply must be in place before the tap. The tab stays as it is, so the list belongs to
    // whichever of group, country or global is selected.
    void showTopList(const std::vector<LeaderBoard>& rows) {
        replyWith(rows);
        tap("onBtnByTop100Click");
        wait(1);
    }

    // Runs on through the whole test and is not reset between boards, so a check after two
    // closings expects 2.
    int pops = 0;
};

TEST_F(LeaderboardTest, ALonePlayerReachesEveryBoardAndBackRetracesTheWay) {
    openBoard();
    EXPECT_TRUE(shows("YOU"));
    // The button of the selected tab cannot be tapped, and the tests use this to tell which tab is
    // open.
    EXPECT_FALSE(canTap("onBtnByGroupClick"));
    for (const auto* button : {"onBtnByTop100Click", "onBtnByCountryClick", "onBtnByTop100Click", "onBtnGlobalClick",
                               "onBtnWeeklyClick", "onBtnMonthlyClick", "onBtnByTop100Click"}) {
        tap(button);
        wait(0.6);
        EXPECT_THAT(screens(), ElementsAre("LeaderBoard")) << button;
        EXPECT_TRUE(shows("YOU")) << button;
        EXPECT_THAT(inspect::layoutProblems(), IsEmpty()) << button;
    }
    // The first back leaves the top list for the rank view of the same tab, which is why the
    // global button stays untappable. Only the second back closes the board and calls onPop.
    back();
    EXPECT_TRUE(shows("Around You"));
    EXPECT_FALSE(canTap("onBtnGlobalClick"));
    back();
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(pops, 1);

    // An empty record leaves fromHome unset, and this opening is reported as "1 GP" instead of "0
    // home".
    openBoard({});
    std::vector<std::string> reported;
    for (const auto& event : events("LB"))
        reported.push_back(event.params["dis"].asString() + " " + event.params["val"].asString() + " " +
                           event.params["val2"].asString());
    // Two openings and seven taps leave seven entries: weekly and monthly add none, and neither
    // does stepping back from a top list.
    EXPECT_THAT(reported, ElementsAre("league 0 home", "leagueTop100 0 home", "country 0 home", "countryTop100 0 home",
                                      "global 0 home", "globalTop100 0 home", "league 1 GP"));
}

// While nothing has loaded, dismissing the failure message or pressing back on a stalled request
// takes the board away too. Once a board is there, the same OK leaves its rows standing.
TEST_F(LeaderboardTest, AFailureClosesTheScreenOnlyWhileItHasNoBoard) {
    setOnline(false);
    openBoard();
    tap("onBtnOk");
    EXPECT_THAT(screens(), IsEmpty());

    setOnline(true);
    backend().manner.stalls = true;
    openBoard();
    back();
    EXPECT_THAT(screens(), IsEmpty());
    // One pop from the offline board and one from the stalled one.
    EXPECT_EQ(pops, 2);

    backend().manner.stalls = false;
    openBoard();
    // A reply without rows also ends in the message, even though its status says success.
    showTopList({});
    tap("onBtnOk");
    EXPECT_THAT(screens(), ElementsAre("LeaderBoard"));
    EXPECT_TRUE(shows("YOU"));
}

TEST_F(LeaderboardTest, AnAbandonedRequestDoesNotSwallowTheNextBoard) {
    openBoard();
    // With 2 s per answer, the country request made at 0 s is answered at about 2 s, and the
    // global one made at 1 s at about 3 s. The loader check falls at about 2.3 s, when the
    // abandoned answer has come and must not have closed the loader. At about 3.3 s the global tab
    // has to be the selected one.
    backend().manner.delay = 2;
    tap("onBtnByCountryClick");
    wait(1);
    back();
    tap("onBtnGlobalClick");
    wait(1.3);
    EXPECT_TRUE(isOpen(ScreenType::Loader));
    wait(1);
    EXPECT_TRUE(canTap("onBtnByCountryClick"));
    EXPECT_FALSE(canTap("onBtnGlobalClick"));
}

// Back is pressed twice while a tab is loading and no loader covers the board, once from a top
// list and once from a rank view. It must do what it does on an idle board: step to the rank view,
// then close. Each 0.5 s wait outlasts the 0.2 s delay, so the late answer has had its chance to
// disturb the result.
TEST_F(LeaderboardTest, BackWhileATabLoadsUnseenIsTheBoardsOwnBack) {
    openBoard();
    tap("onBtnByTop100Click");
    wait(1);
    ASSERT_FALSE(shows("Around You"));
    // Quicker than the loader's wait to appear, slower than a frame.
    backend().manner.delay = 0.2;
    tap("onBtnWeeklyClick");
    back();
    wait(0.5);
    EXPECT_THAT(screens(), ElementsAre("LeaderBoard"));
    EXPECT_TRUE(shows("Around You"));

    tap("onBtnGlobalClick");
    back();
    wait(0.5);
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(pops, 1);
}

TEST_F(LeaderboardTest, SigningInFromItsProfileBringsTheAccountToTheBoardAndToHome) {
    // An account with a best score, and then a guest in its place.
    profile().maxScore = "928";
    app().updateUserProfile(profile(), false);
    app().linkFacebookUser({&owner, [](int) {}});
    tap("onSocialLoginContinue");
    wait(1);
    app().FacebookLogout({&owner, [](int) {}});
    wait(1);
    // Loading home again redraws it for the guest, so the 928 seen at the end can only come from
    // signing in again.
    stage().loadScene(SceneNames::home);
    wait(2);
    ASSERT_FALSE(shows("928"));

    app().doShowNameChangerPopup();
    tap("onBtnLeaderboardIconClick");
    wait(2);
    ASSERT_TRUE(shows("YOU"));
    tap("onMyImageClick");
    tap("onBtnFbLoginClick");
    tap("onSocialLoginContinue");
    // OK closes the sign-in message and back closes the profile card, which uncovers the board.
    // The board then has to show the account's name without being reopened.
    tap("onBtnOk");
    back();
    wait(2);
    EXPECT_THAT(screens(), ElementsAre("LeaderBoard"));
    EXPECT_TRUE(shows(platform::StandinSocialLogin::accountName));
    EXPECT_FALSE(shows("YOU"));
    EXPECT_FALSE(shows("AHEAD"));

    back();
    // Home must be shown again with the account's data, so the test waits for both the closed
    // board and the home scene before it looks for the score.
    waitUntil([] { return screens().empty() && stage().sceneName() == SceneNames::home; });
    wait(2);
    EXPECT_TRUE(shows("928"));
}

TEST_F(LeaderboardTest, TheRankViewEstimatesBlocksOnlyAroundThePlayer) {
    profile().maxExp = 22;
    // Seven rows with the player at rank 4. The rank from this reply is also stored in the
    // preferences, which the check below reads.
    replyWith(crowd(RELATIVE_GROUP, 7, 4));
    openBoard();
    EXPECT_TRUE(shows("BLOCKS\nAHEAD"));
    EXPECT_TRUE(shows("<size=300>Ben"));
    EXPECT_EQ(prefs().getInt(UIGlobals::relativeLeagueUserRank), 4);

    // No place is given for the player here, so the rows appear without a block estimate.
    replyWith(crowd(RELATIVE_GLOBAL, 7));
    tap("onBtnGlobalClick");
    wait(0.5);
    EXPECT_TRUE(shows("Mara"));
    EXPECT_FALSE(shows("AHEAD"));
}

TEST_F(LeaderboardTest, ATopListOpensAtThePlayerAndKeepsThemInSight) {
    openBoard();
    // The player is 60th of 100. Rank 56 is in view and 54 is not, so the list opens a few rows
    // before the player instead of at the top. With the player's row in the list, no rank bar is
    // shown.
    showTopList(crowd(GROUP, 100, 60));
    EXPECT_TRUE(shows("56"));
    EXPECT_FALSE(shows("Rank:"));
    // Contains compares whole labels, so a score that merely has 54 among its digits does not
    // count.
    EXPECT_THAT(inspect::texts(), testing::Not(testing::Contains("54")));
    driver().pointerDown({0, 400});
    driver().pointerMove({0, -500});
    driver().pointerUp();
    wait(2);
    // Row 59, the player's neighbour, has left the view while the player's own row has not: it
    // stays visible instead of scrolling off with the others.
    EXPECT_THAT(inspect::texts(), testing::Not(testing::Contains("59")));
    EXPECT_TRUE(shows("YOU"));
}

TEST_F(LeaderboardTest, OnlyADeveloperCanTapAPictureToShareThatPlayersId) {
    const auto rows = crowd(GROUP, 5);
    openBoard();
    showTopList(rows);
    EXPECT_FALSE(canTap("onLeftBtnClick"));

    uiGlobals().isDeveloperUser = true;
    // The list is requested again after the flag changes, so the rows are filled with the flag
    // set. The tap lands on the first row, whose id must be the one shared.
    showTopList(rows);
    tap("onLeftBtnClick");
    EXPECT_EQ(events("text").at(0).params["text"], Json(rows.front().userId));
}

TEST_F(LeaderboardTest, APlayerOffTheListGetsABarAndFullScoresWaitForTheNextBoard) {
    openBoard();
    // None of the hundred rows is the player's, so the rank has to come from the second request,
    // GetOwnLeaderBoard.
    const auto rows = crowd(GROUP, 100, 0, 180);
    auto own = crowd(GROUP, 1, 1);
    own.front().rank = 4321;
    // Runs as each request arrives, before its reply is read, so one tap can get the list for one
    // call and the single own row for the other. The count becomes a bool: true if any form field
    // carries that value.
    const auto answer = [&](const platform::HttpRequest& request) {
        const bool asksOwnRank = std::ranges::count(request.fields, "GetOwnLeaderBoard", &platform::FormField::value);
        replyWith(asksOwnRank ? own : rows);
    };
    backend().onRequest.connect({&owner, answer});
    tap("onBtnByTop100Click");
    wait(1.5);
    EXPECT_TRUE(shows("Rank:\n4321"));
    EXPECT_EQ(prefs().getInt(UIGlobals::leagueUserRank), 4321);

    // The button's caption changes at once, but rows already shown keep their short scores. The
    // full number appears after the next tap on the top list has loaded a board.
    tap("onBtnLBScoreModeClick");
    EXPECT_TRUE(shows("Short Score"));
    EXPECT_FALSE(shows("991,777,777,777"));
    tap("onBtnByTop100Click");
    wait(1.5);
    EXPECT_TRUE(shows("991,777,777,777"));
}

TEST_F(LeaderboardTest, WeeklyAndMonthlyBoardsKeepTheTabAndAskForItsRank) {
    openBoard();
    tap("onBtnByCountryClick");
    wait(1);
    std::vector<Json> ownRankRequests;
    backend().onRequest.connect({&owner, [&](const platform::HttpRequest& request) {
                                     // Only own-rank calls are noted. Their data field is itself
                                     // JSON text, and it must parse because the result is
                                     // dereferenced unchecked.
                                     if (request.field("apiSubType") == "GetOwnLeaderBoard")
                                         ownRankRequests.push_back(*Json::parse(request.field("data")));
                                 }});
    for (const auto& [button, type] : {std::pair{"onBtnWeeklyClick", WEEKLY}, {"onBtnMonthlyClick", MONTHLY}}) {
        replyWith(crowd(type, 5));
        tap(button);
        wait(1);
        EXPECT_FALSE(canTap("onBtnByCountryClick")) << button << " leaves the country tab selected";
        // The assertion guards front() on the next line, and exchange empties the list so that the
        // second button is counted from zero.
        ASSERT_EQ(ownRankRequests.size(), 1u) << button;
        // The reply's rows are weekly or monthly, yet the rank asked for is that of the country
        // tab that was selected before.
        EXPECT_EQ(std::exchange(ownRankRequests, {}).front()["lbType"].toInt(), RELATIVE_COUNTRY) << button;
    }
}

// The rows come with the record here, and the screen is pushed directly so that the name prompt
// does appear. Cancelling it must be enough to keep it away when the board opens a second time.
TEST_F(LeaderboardTest, AGuestIsAskedForANameOnceAndGivenRowsFlyAway) {
    const LeaderboardData record{.runAnim = true, .lbList = crowd(RELATIVE_GROUP, 3, 2)};
    pushScreen(ScreenType::LeaderBoard, record);
    tap("onBtnCancelClick");
    wait(1.5);
    EXPECT_TRUE(shows("Mara"));
    // With runAnim set, the board stays open while its rows leave. Two backs in a row do not cut
    // that short, and it is gone 1.1 s later.
    back();
    back();
    EXPECT_TRUE(isOpen(ScreenType::LeaderBoard));
    wait(1.1);
    EXPECT_THAT(screens(), IsEmpty());

    pushScreen(ScreenType::LeaderBoard, record);
    // A prompt would be listed as a second screen.
    EXPECT_THAT(screens(), ElementsAre("LeaderBoard"));
}

TEST_F(LeaderboardTest, AGuestLeftOnTheBoardForDaysIsAskedForANameOnlyOnce) {
    pushScreen(ScreenType::LeaderBoard, LeaderboardData{.fromHome = true});
    tap("onBtnCancelClick");
    for (const auto* button : {"onBtnByCountryClick", "onBtnGlobalClick", "onBtnByGroupClick"}) {
        // 49 hours is just over two days, so each pass falls on a later date than the one before.
        // Each button is also a tab that is not selected at that moment, so it can be tapped and
        // loads a board.
        skip(49 * 60 * 60);
        tap(button);
        wait(1.5);
        EXPECT_THAT(screens(), ElementsAre("LeaderBoard")) << button;
    }
}

TEST_F(LeaderboardTest, TheCountryTopListShowsTheTabsFlagOnEveryRow) {
    // With no known country for the player, the tab falls to Afghanistan, and the rows must carry
    // that flag instead of the globe.
    profile().country = Constants::UnknownCountry;
    openBoard();
    tap("onBtnByCountryClick");
    wait(1);
    showTopList(crowd(COUNTRY, 5));
    std::map<std::string, int> flagsShown;
    ScreensManager::instance().find(ScreenType::LeaderBoard)->visit([&](Node& node) {
        const auto* image = dynamic_cast<Image*>(&node);
        // The visit reaches hidden nodes too, and these must not add to the counts.
        if (!image || !node.activeInHierarchy())
            return;
        if (image->sprite() == flagOf("Afghanistan"))
            ++flagsShown["AF"];
        else if (image->sprite() == art::globe)
            ++flagsShown["globe"];
    });
    // Five rows and the tab make six. The bound is a minimum, while the globe count is exact
    // because any extra one would mean a row without the tab's flag.
    EXPECT_GE(flagsShown["AF"], 6) << "the tab and the five rows";
    EXPECT_EQ(flagsShown["globe"], 1) << "only the global tab";
}

// The list has two rows without the player, so the podium caption, the rows and the rank bar all
// share the screen. The layout is sampled about every 0.05 s for 1.5 s, because an overlap could
// show up only while things are still moving.
TEST_F(LeaderboardTest, ThePodiumOfAShortBoardKeepsClearOfTheRowsAndTheRankBar) {
    const auto own = crowd(GROUP, 1, 1);
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
        options.displaySize = {width, height};
        // The display size is set before the restart so that the game comes up with it, and the
        // restart makes it necessary to go home again.
        restart();
        startAtHome();
        openBoard();
        const auto rows = crowd(GROUP, 2);
        backend().onRequest.connect({&owner, [&](const platform::HttpRequest& request) {
                                         replyWith(request.field("apiSubType") == "GetOwnLeaderBoard" ? own : rows);
                                     }});
        tap("onBtnByTop100Click");
        std::optional<Rect> caption;
        std::vector<Rect> rowRects;
        for (double shown = 0; shown < 1.5; shown += 0.05) {
            wait(0.05);
            ScreensManager::instance().find(ScreenType::LeaderBoard)->visit([&](Node& node) {
                if (const auto* label = dynamic_cast<Label*>(&node); label && label->text().starts_with("More players"))
                    caption = node.worldRect();
                if (dynamic_cast<ListviewItem*>(&node) && node.activeInHierarchy())
                    rowRects.push_back(node.worldRect());
            });
            ASSERT_TRUE(caption);
            ASSERT_GE(rowRects.size(), 2u);
            // Exchange empties the list after each sample, so the caption is compared only with
            // rows as they stand at that moment.
            for (const Rect& row : std::exchange(rowRects, {}))
                EXPECT_TRUE(row.intersection(*caption).empty()) << width << "x" << height << " at " << shown << " s";
        }
        EXPECT_TRUE(shows("Rank:"));
        // The handler refers to rows, which ends with this pass of the loop, so it must be
        // disconnected before then.
        backend().onRequest.disconnect(&owner);
    }
}

TEST_F(LeaderboardTest, ThePodiumStaysPutBetweenBoardsThatHoldThePlayer) {
    // Gives nothing if no active caption is found, which the assertions check before the value is
    // used.
    const auto captionRect = [] {
        std::optional<Rect> caption;
        ScreensManager::instance().find(ScreenType::LeaderBoard)->visit([&](Node& node) {
            if (const auto* label = dynamic_cast<Label*>(&node);
                label && node.activeInHierarchy() && label->text().starts_with("More players"))
                caption = node.worldRect();
        });
        return caption;
    };
    // The only row on both boards is the player's, so neither needs a rank bar and the caption
    // should keep its height to within one unit.
    replyWith(crowd(RELATIVE_GROUP, 1, 1));
    openBoard();
    const auto aroundYou = captionRect();
    ASSERT_TRUE(aroundYou);
    showTopList(crowd(GROUP, 1, 1));
    const auto top100 = captionRect();
    ASSERT_TRUE(top100);
    EXPECT_FALSE(shows("Rank:"));
    EXPECT_NEAR(top100->min.y, aroundYou->min.y, 1) << "no rank bar comes, so no room is kept for one";
}

/// Each name that the rows show, with the number of lines it is set in.
std::vector<std::pair<std::string, int>> namesAndLines() {
    // Lines are the text's height divided by the height of one line, rounded. At a shown size of
    // 40 one line is 50 high, so a height of 50 gives 1 and 100 gives 2.
    constexpr float lineHeight = 1.25f;
    std::vector<std::pair<std::string, int>> found;
    stage().canvas().visit([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->name() == RowLook::nameLabel && label->activeInHierarchy() && !label->text().empty())
            found.emplace_back(label->text(), static_cast<int>(std::lround(label->textRect().size().y /
                                                                           (label->shownSize() * lineHeight))));
    });
    return found;
}

// The parameter is the display size. The fixture's constructor has already started a game by the
// time the test body sets it, hence the reinstall there.
class LeaderboardShapesTest : public LeaderboardTest, public testing::WithParamInterface<platform::DisplaySize> {};

TEST_P(LeaderboardShapesTest, ALongNameTakesOneLineInEveryRow) {
    options.displaySize = GetParam();
    reinstall();
    startAtHome();
    profile().firstName = "WWWWWWWWWWWWWWWWWW";
    app().updateUserProfile(profile(), false);
    wait(0.1);
    // Takes the rows by value and renames only the rivals. The player's row keeps the name stored
    // in the profile.
    const auto withLongNames = [](std::vector<LeaderBoard> rows) {
        for (LeaderBoard& row : rows)
            if (!BoardRules::isOwnRow(row))
                row.firstName = "MMMMMMMMMMMMMMMMMM";
        return rows;
    };
    replyWith(withLongNames(crowd(RELATIVE_GROUP, 5, 2)));
    openBoard();
    // An overlong name keeps its first 13 characters plus three dots. W and M are wide letters,
    // which makes these names a hard case for a single line.
    const auto shortened = std::pair{std::string("WWWWWWWWWWWWW..."), 1};
    EXPECT_THAT(namesAndLines(), testing::Contains(shortened));
    // Each also holds for an empty list. The Contains check before it proves that names were
    // found.
    EXPECT_THAT(namesAndLines(), testing::Each(testing::Field(&std::pair<std::string, int>::second, 1)));
    EXPECT_THAT(inspect::layoutProblems(), IsEmpty());

    showTopList(withLongNames(crowd(GROUP, 8, 3)));
    EXPECT_THAT(namesAndLines(), testing::Contains(shortened));
    EXPECT_THAT(namesAndLines(), testing::Contains(std::pair{std::string("MMMMMMMMMMMMM..."), 1}));
    EXPECT_THAT(namesAndLines(), testing::Each(testing::Field(&std::pair<std::string, int>::second, 1)));
    EXPECT_THAT(inspect::layoutProblems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Displays, LeaderboardShapesTest,
                         testing::Values(platform::DisplaySize{1080, 1920}, platform::DisplaySize{1080, 2400},
                                         platform::DisplaySize{1536, 2048}),
                         [](const auto& each) { return fmt::format("{}x{}", each.param.width, each.param.height); });

// The parameter is the type given to the reply's row, and it decides whether the prompt comes over
// a rank view or a top list.
class OwnChoiceTest : public LeaderboardTest, public testing::WithParamInterface<int> {};

TEST_P(OwnChoiceTest, TheOwnRowShowsTheNameAndAvatarJustChosen) {
    // The board that the prompt comes over: the first reply names it.
    replyWith({{.userId = profile().userId,
                .firstName = profile().firstName,
                .score = "0",
                .rank = 1,
                .avatar = profile().avatar,
                .type = GetParam()}});
    pushScreen(ScreenType::LeaderBoard, LeaderboardData{.fromHome = true});
    wait(1.5);
    ASSERT_TRUE(isOpen(ScreenType::NameAndAvatarSelectionScreen));
    ASSERT_TRUE(shows("YOU"));
    tap("inputField");
    // One backspace per byte of the old name, which is at least one per character, so the field is
    // empty before typing starts.
    for (size_t left = profile().firstName.size(); left > 0; --left)
        stage().input().post({.kind = InputEvent::Kind::Backspace});
    driver().type("Wally");
    tap("onBtnAvatarSelection#5");
    tap("onBtnOkClick");
    wait(0.5);
    // The board is neither reopened nor given a new reply, so the open row itself must take on the
    // choice.
    EXPECT_THAT(inspect::playerNames(), ElementsAre("Wally"));
    EXPECT_FALSE(shows("YOU"));
    // The picture in the corner and the one in the row.
    int portraits = 0;
    stage().canvas().visit([&](Node& node) {
        if (auto* portrait = dynamic_cast<Portrait*>(&node); portrait && node.activeInHierarchy()) {
            ++portraits;
            EXPECT_EQ(portrait->picture->sprite(), art::avatars.at(5));
        }
    });
    // Without this count the check inside the visit would pass if no portrait were found at all.
    EXPECT_EQ(portraits, 2);
}

INSTANTIATE_TEST_SUITE_P(Boards, OwnChoiceTest, testing::Values(RELATIVE_GROUP, GROUP),
                         [](const auto& each) { return each.param == GROUP ? "TopList" : "RankView"; });

TEST_F(LeaderboardTest, NamesAreShortenedInCharacters) {
    // The default id is a rival's, so a name is treated as the player's own only where the
    // profile's id is passed.
    const auto nameOf = [](std::string name, std::string userId = "rival") {
        return BoardRules::getPlayerName({.userId = std::move(userId), .firstName = std::move(name)});
    };
    EXPECT_EQ(nameOf(""), "");
    // A rival guest's name gets a form of its own that keeps the last four characters. For a
    // developer the ordinary cut applies instead: 16 characters become the first 13 and three
    // dots.
    EXPECT_EQ(nameOf("Guest 0123456789"), "Guest... 6789");
    EXPECT_EQ(nameOf("Guest 0123456789", profile().userId), "YOU");
    // Fifteen characters stay whole although they take 45 bytes in UTF-8. The sixteenth brings the
    // cut to 13 and dots, so the limit counts characters, not bytes.
    EXPECT_EQ(nameOf("一二三四五六七八九十一二三四五"), "一二三四五六七八九十一二三四五");
    EXPECT_EQ(nameOf("一二三四五六七八九十一二三四五六"), "一二三四五六七八九十一二三...");
    uiGlobals().isDeveloperUser = true;
    EXPECT_EQ(nameOf("Guest 0123456789"), "Guest 0123456...");
}

// Row 1 is the player's in each case and gets maxExp back, or 1 when maxExp is 0. Rows ahead get
// more and rows behind get less, but rows behind need not fall in order: scores 5 and 3 give 2 and
// 3. A score that is no number still gets an estimate, and one of 180 digits, far beyond the
// built-in integers, must not upset the result.
TEST(BoardRules, EstimatesFollowTheScoreGap) {
    const auto estimate = [](int maxExp, const std::vector<std::string>& scores) {
        std::vector<LeaderBoard> rows;
        for (const auto& score : scores)
            rows.push_back({.score = score});
        return BoardRules::calculateRankExp(rows, 1, maxExp);
    };
    EXPECT_THAT(estimate(10, {"7000", "2000", "300"}), ElementsAre(13, 10, 8));
    EXPECT_THAT(estimate(4, {"21", "20", "5", "3", "junk"}), ElementsAre(5, 4, 2, 3, 3));
    EXPECT_THAT(estimate(0, {"9", "0"}), ElementsAre(3, 1));
    EXPECT_THAT(estimate(300, {std::string(180, '9'), "5", "1"}), ElementsAre(501, 300, 99));
    EXPECT_THAT(estimate(607, {"9", "5"}), ElementsAre(608, 607));
}

} // namespace
} // namespace zentiq
