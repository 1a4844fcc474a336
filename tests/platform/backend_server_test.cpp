/*
 * Tests the backend's rules by handing requests straight to its answer function, with no network
 * between. The helpers build on each other: call wraps form fields and parses the reply, save
 * stores a profile through it, and board turns a ranking into short texts. The time goes in with
 * each request, so a test moves between weeks and months by changing one member. In the replies a
 * status of 100 means accepted and -100 refused.
 */
#include "platform/standin/backend/backend_server.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace zentiq::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Login = std::vector<FormField>;

class BackendServerTest : public testing::Test {
protected:
    // Login fields come before the three common ones. The reply must be valid JSON even for a
    // refusal, because the parsed result is unwrapped unchecked.
    Json call(std::string module, std::string name, std::string userId, const Json& data = {}, Login fields = {}) {
        fields.insert(fields.end(), {{"apiSubType", name}, {"userId", userId}, {"data", data.dump()}});
        return Json::parse(server.answer({.url = "/" + module, .fields = fields}, time)).value();
    }

    void save(const std::string& userId, const std::string& best, Json::Object more = {}, const Login& login = {}) {
        auto profile = Json::object(std::move(more)).set("userId", userId).set("maxScore", best);
        ASSERT_EQ(call("userProfileMgr", "SaveUserProfile", userId, profile, login)["status"], 100);
    }

    /// Each row as "rank userId".
    std::vector<std::string> board(int type, const std::string& userId, const char* name = "GetLeaderBoard") {
        std::vector<std::string> rows;
        const auto reply = call("leaderBoardMgr", name, userId, Json::object({{"lbType", type}}));
        for (const auto& row : reply["data"].items()) {
            EXPECT_EQ(row["type"], type);
            rows.push_back(row["rank"].asString() + " " + row["userId"].asString());
        }
        return rows;
    }

    // The claimed id and the token's owner are separate, so a test can claim another's account:
    // facebook("1", "2") names account 1 with a token issued to 2. The key must equal the server's
    // socialKey.
    static Login facebook(const std::string& id, const std::string& tokenOwner) {
        return {{"facebookId", id}, {"fbAccessToken", SocialTokens("key").issue(tokenOwner)}};
    }

    // The members initialise in this order, and each needs the one before: the path lies in the
    // folder, and the server opens the path and deletes it when the file is damaged.
    TempFolder folder;
    std::string path = folder / "backend.sqlite";
    BackendServer server{
        {.path = path, .socialKey = "key", .welcomeGift = 100, .onDamaged = [this] { std::filesystem::remove(path); }}};
    DateTime time{2026, 3, 4, 10, 0, 0};
};

TEST_F(BackendServerTest, ScoresRankAsNumbersAndHiddenPlayersNotAtAll) {
    // 127 zeros and a 9 are worth just 9, so this ranks below "10" despite its length. The 180
    // ones further down fit no built-in integer type, "010" ties with "10", and "9e99" is no plain
    // number and comes last.
    save("nine", std::string(127, '0') + "9", {{"country", "Chile"}});
    save("ten", "10", {{"country", "Peru"}});
    save("huge", std::string(180, '1'), {{"country", "Chile"}});
    save("junk", "9e99");
    save("tie", "010");
    save("hidden", "50", {{"hideMe", 100}, {"country", "Chile"}});

    EXPECT_THAT(board(10, "nine"), ElementsAre("1 huge", "2 ten", "3 tie", "4 nine", "5 junk"));
    // Both types rank within the asking player's country. The hidden player may look at the board
    // of Chile but has no row on it, even with 50 points.
    for (const int type : {70, 7000})
        EXPECT_THAT(board(type, "hidden"), ElementsAre("1 huge", "2 nine"));
    EXPECT_THAT(board(70, "nine", "GetOwnLeaderBoard"), ElementsAre("2 nine"));
    EXPECT_THAT(board(10, "hidden", "GetOwnLeaderBoard"), IsEmpty());
    EXPECT_THAT(board(11, "nine"), IsEmpty());
}

TEST_F(BackendServerTest, ACrowdIsCutToTheTopTheGroupOrTheNeighbours) {
    // Scores fall from 999 to 880, so a player's number is also their rank, which makes the rows
    // below easy to check.
    for (int number = 1; number <= 120; ++number)
        save("p" + std::to_string(number), std::to_string(1000 - number));

    EXPECT_EQ(board(10, "p120").size(), 100);
    // Type 1000 shows the player with three neighbours on either side. At the ends the window
    // shifts instead of shrinking: p1 sees ranks 1 to 7, p120 sees 114 to 120.
    EXPECT_THAT(board(1000, "p60"), ElementsAre("57 p57", "58 p58", "59 p59", "60 p60", "61 p61", "62 p62", "63 p63"));
    EXPECT_EQ(board(1000, "p1").back(), "7 p7");
    EXPECT_EQ(board(1000, "p120").front(), "114 p114");
    EXPECT_EQ(board(5, "p60").size(), 50);
    EXPECT_EQ(board(500, "p51").front(), "1 p51");
}

TEST_F(BackendServerTest, WeeksAndMonthsCountOnlyWhatWasScoredInThem) {
    save("old", "900");
    time = time.addDays(7);
    save("new", "20");
    EXPECT_THAT(board(50, "new"), ElementsAre("1 new"));
    // The best score stays 900, but this week only the 8 was scored, which puts old behind the 20
    // of new. For the month the 900 from a week earlier still counts.
    save("old", "900", {{"score", "8"}});
    EXPECT_THAT(board(50, "new"), ElementsAre("1 new", "2 old"));
    EXPECT_THAT(board(60, "new"), ElementsAre("1 old", "2 new"));
    // Thirty days after 11 March is 10 April, a new month in which nobody has scored.
    time = time.addDays(30);
    EXPECT_THAT(board(60, "new"), IsEmpty());
}

TEST_F(BackendServerTest, AProfileIsGivenOutOnlyToItsAccountAndNeverWithSecrets) {
    save("ann", "5", {{"facebookId", "1"}, {"fbAccessToken", "secret"}, {"emailId", "secret"}, {"savedGame", "board"}},
         facebook("1", "1"));
    // Eve claims Ann's Facebook id with a token of her own. The save itself is accepted, but the
    // id is not kept, as her null facebookId on the board shows.
    save("eve", "4", {{"facebookId", "1"}}, facebook("1", "2"));

    const auto own = call("userProfileMgr", "GetUserProfileByFBId", "guest", {}, facebook("1", "1"));
    EXPECT_EQ(own["data"][0]["savedGame"], "board");
    EXPECT_EQ(call("userProfileMgr", "GetUserProfileByFBId", "eve", {}, facebook("1", "2"))["status"], -100);
    // "NA" must not work as an Apple id, or it could match profiles that hold it for want of a
    // real one.
    EXPECT_EQ(call("userProfileMgr", "GetUserProfileByAppleId", "eve", {}, {{"emailId", "NA"}})["status"], -100);
    EXPECT_EQ(call("userProfileMgr", "SaveUserProfile", "eve", Json::object({{"userId", "ann"}}))["status"], -100);

    const auto card = call("userProfileMgr", "GetUserProfile", "eve", Json::object({{"userId", "ann"}}));
    EXPECT_EQ(card["data"][0]["maxScore"], "5");
    // Not even the owner gets the token or the email back, though the saved board is included.
    EXPECT_THAT(card.dump() + own.dump(), Not(HasSubstr("secret")));
    const auto rows = call("leaderBoardMgr", "GetLeaderBoard", "eve", Json::object({{"lbType", 10}}))["data"];
    EXPECT_EQ(rows[0]["facebookId"], "1");
    EXPECT_TRUE(rows[1].has("facebookId") && rows[1]["facebookId"].isNull());
}

TEST_F(BackendServerTest, TheFriendsBoardHoldsTheNamedFriends) {
    for (const std::string id : {"1", "2", "3"})
        save("p" + id, id, {{"facebookId", id}}, facebook(id, id));
    // Id 9 has no profile and p2 is not named, so two rows remain, with p3's score of 3 above p1's
    // 1.
    const auto payload = Json::object({{"lbType", 20}, {"fbIds", "1,3,9"}});
    const auto rows = call("leaderBoardMgr", "GetLeaderBoard", "p1", payload, facebook("1", "1"))["data"];
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["userId"], "p3");
    // No ids are sent this time: the friends are those named in the board request before, without
    // the player.
    const auto friends = call("userProfileMgr", "GetFrndsProfile", "p1", {}, facebook("1", "1"))["data"];
    ASSERT_EQ(friends.size(), 1);
    EXPECT_EQ(friends[0]["userId"], "p3");
}

TEST_F(BackendServerTest, AGiftIsHandedOutOnce) {
    // GetSysGift only tells the amount, while AvailSysGift takes it and answers with 100 or -100
    // as a code. One taking leaves nothing, neither of the welcome gift nor of the 250.
    const auto ask = [&](const char* name) { return call("miscMgr", name, "ann")["data"].asInt(); };
    EXPECT_EQ(ask("GetSysGift"), 100);
    server.grantGift("ann", 250);
    EXPECT_EQ(ask("GetSysGift"), 250);
    EXPECT_EQ(ask("AvailSysGift"), 100);
    EXPECT_EQ(ask("AvailSysGift"), -100);
    EXPECT_EQ(ask("GetSysGift"), 0);
}

TEST_F(BackendServerTest, ADamagedFileCostsOneCall) {
    // The first call meets the damage, fails and has the file removed through onDamaged; the
    // second starts on a new file.
    std::ofstream(path) << std::string(4096, 'x');
    EXPECT_EQ(call("miscMgr", "GetSysGift", "ann")["status"], -100);
    EXPECT_EQ(call("miscMgr", "GetSysGift", "ann")["status"], 100);
}

} // namespace
} // namespace zentiq::platform
