/*
 * Checks how the game's client talks to its backend, from the form it sends to what it keeps of
 * the reply. Tests that care about the wire go through a loopback HTTP server; the others use the
 * in-process backend, where a scripted reply takes the place of the built-in answer. A test passes
 * noteResult() as the callback, starts a call, then reads the statuses through reports() and the
 * payload through result. Loops rely on reports() handing over just the statuses since the
 * previous read, so each call must be read before the next starts.
 */
#include "app/event_bus.h"
#include "app/pref_keys.h"
#include "app/records/record_json.h"
#include "app/storage/database_manager.h"
#include "engine/draw/bitmap.h"
#include "engine/scene/stage.h"
#include "online/backend/push_user_data.h"
#include "online/online_test.h"
#include "platform/files.h"
#include "support/loopback_server.h"

namespace zentiq {
namespace {

using platform::FormField;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Keeps order and duplicates: the upload test needs to see "file" twice.
std::vector<std::string> namesOf(const std::vector<FormField>& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.name);
    return names;
}

class RealBackendTest : public OnlineTest {
protected:
    // The server is a member, so it is already constructed when this body asks for its address.
    RealBackendTest() { connectTo(server.url()); }

    // The addresses go into the options before the restart, because the relaunched application has
    // to come up with them. A test may call this again to move to another server. "upload" is
    // appended to the address as it stands, with no separator added.
    void connectTo(const std::string& url) {
        options.settings = Json::object({{"VESKAPIServerURL", url}, {"VESKContentServer", url + "upload"}});
        restart();
        startUp();
    }

    LoopbackServer server;
};

TEST_F(RealBackendTest, TheFormHasItsFieldsInOrder) {
    // The name holds the form's own delimiters, a space and a non-ASCII character; without proper
    // encoding it would split into extra fields or arrive altered.
    profile().firstName = "A&b= 方";
    profile().pushDeviceToken.reset();
    // The wanted player is the last of three rows, so a client that simply took the first would
    // return "a".
    server.replyWith(accepted(R"([{"userId":"a"},{"userId":"b"},{"userId":"c"}])"));
    app().getPlayerProfile("c", noteResult());
    ASSERT_EQ(reports(), succeeded);
    EXPECT_EQ(result.as<UserProfile>()->userId, "c");
    EXPECT_EQ(server.requests().back().target, "/userProfileMgr");
    // Compared as a whole, so an extra, missing or moved field fails too. The absent push token
    // travels as the text "null", while the absent Facebook values travel as empty strings.
    const std::vector<FormField> guestForm{{"data", R"({"userId":"c"})"},
                                           {"apiSubType", "GetUserProfile"},
                                           {"userId", profile().userId},
                                           {"firstName", "A&b= 方"},
                                           {"country", profile().country},
                                           {"pushDeviceToken", "null"},
                                           {"appVersion", std::to_string(globals().AppVersionNumeric)},
                                           {"os", "android"},
                                           {"loginType", "NA"},
                                           {"emailId", "NA"},
                                           {"fbAccessToken", ""},
                                           {"facebookId", ""},
                                           {"appId", "zentiq"}};
    EXPECT_EQ(server.requests().back().fields, guestForm);

    social().grant({"email"});
    // The player is gone only during the call and is back before settle() runs any frames, so the
    // form has to be put together inside the call for the gap to show. It then has no firstName,
    // and emailId comes after the Facebook fields.
    const auto player = std::exchange(globals().userProfile, std::nullopt);
    VESKHttpRequest({}, Constants::GetSysGift);
    globals().userProfile = player;
    settle();
    EXPECT_THAT(namesOf(server.requests().back().fields),
                ElementsAre("data", "apiSubType", "userId", "country", "pushDeviceToken", "appVersion", "os",
                            "loginType", "fbAccessToken", "facebookId", "emailId", "appId"));
}

TEST_F(RealBackendTest, OnlyTheEnvelopeDecidesTheOutcome) {
    // The HTTP status has no say: an accepted envelope sent with 500 succeeds. An envelope with
    // another status, or none, is a success without a result, as is an empty body. Text that does
    // not parse fails, and so does status 100 without data. The last row fails because 99999999999
    // is beyond the 32-bit maximum of 2147483647.
    const struct {
        std::string body;
        int httpStatus;
        int status;
        bool hasResult;
    } cases[] = {
        {accepted("250"), 500, Constants::Success, true},
        {R"({"status":200,"data":250})", 200, Constants::Success, false},
        {"{}", 200, Constants::Success, false},
        {"null", 200, Constants::Success, false},
        {"", 200, Constants::Success, false},
        {"<html>Bad gateway</html>", 502, Constants::Failure, false},
        {R"({"status":100,"data":2)", 200, Constants::Failure, false},
        {R"({"status":100})", 200, Constants::Failure, false},
        {accepted("99999999999"), 200, Constants::Failure, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        server.replyWith(each.body, each.httpStatus);
        VESKHttpRequest(noteResult(), Constants::GetSysGift);
        EXPECT_THAT(reports(), ElementsAre(each.status));
        // The first row leaves a result behind, so the later rows also show that an old one does
        // not linger.
        EXPECT_EQ(!result.empty(), each.hasResult);
    }
}

TEST_F(RealBackendTest, ASilentServerOrARefusedConnectionFailsOnce) {
    server.stall();
    VESKHttpRequest(noteResult(), Constants::GetSysGift);
    // The time-out lies between the two steps: nothing is reported after 19, and the failure is
    // there by 21 in total.
    application->frame(19);
    EXPECT_TRUE(statuses.empty());
    application->frame(2);
    EXPECT_EQ(reports(), failed);

    connectTo(LoopbackServer::deadUrl());
    VESKHttpRequest(noteResult(), Constants::GetSysGift);
    EXPECT_EQ(reports(), failed);
}

TEST_F(RealBackendTest, AnUploadSendsThePictureAsPng) {
    auto& files = platform::Files::instance();
    // The picture does not exist yet, so this upload has to report a failure instead of sending an
    // empty file.
    app().uploadImageToCloud(files.path("card.jpg"), "me_2K", noteResult());
    EXPECT_EQ(reports(), failed);

    // Four bytes per pixel: 4 x 2 x 4 = 32. The source is a JPEG on purpose, so that the PNG
    // checks below prove a conversion and not just a new file name.
    files.write("card.jpg", Bitmap{4, 2, std::vector<uint8_t>(32, 200)}.toJpg());
    server.replyWith(accepted(R"("stored")"));
    app().uploadImageToCloud(files.path("card.jpg"), "me_2K", noteResult());
    ASSERT_EQ(reports(), succeeded);
    EXPECT_EQ(*result.as<Json>(), "stored");
    const auto fields = server.requests().back().fields;
    // An assertion that stops the test, since the lines below index into the fields. Two of them
    // are named "file"; the picture is the second, at index 2.
    ASSERT_THAT(namesOf(fields), ElementsAre("action", "file", "file", "userId"));
    EXPECT_EQ(fields[2].fileName, "me_2K.png");
    EXPECT_EQ(fields[2].contentType, "image/png");
    // A PNG starts with one non-text byte followed by these three letters, hence the offset of 1.
    EXPECT_EQ(fields[2].value.substr(1, 3), "PNG");
    EXPECT_EQ(Bitmap::decode(fields[2].value).value().width, 4);
}

using BackendClientTest = OnlineTest;

TEST_F(BackendClientTest, OfflineItFailsAtOnceAndSendsNothing) {
    backend().onRequest.connect({&owner, [](const auto&) { ADD_FAILURE(); }});
    setOnline(false);
    VESKHttpRequest(noteResult(), Constants::GetSysGift);
    // Reads statuses directly, without running a frame, because the failure must be reported
    // before the call returns.
    EXPECT_EQ(statuses, failed);
}

TEST_F(BackendClientTest, ACallbackThatThrowsIsNotCalledAgain) {
    int calls = 0;
    // Counts before it throws, so a second call, for instance one reporting the exception as a
    // failed request, would raise the count to 2.
    VESKHttpRequest({&owner, [&](int, const auto&) { throw std::runtime_error(std::to_string(++calls)); }},
                    Constants::GetSysGift);
    settle();
    EXPECT_EQ(calls, 1);
    // The exception is caught on the way and counted as a fault; this tells the fixture to expect
    // exactly one.
    expectedFaults = 1;
}

TEST_F(BackendClientTest, NoReplyCostsLocalProgress) {
    profile().stars = 777;
    app().updateUserProfile(profile(), false);
    // Changed after the update was handed over, so this score exists only in memory and a reply
    // that overwrote the profile would lose it.
    profile().score = "4096";
    // Lets the update finish first; otherwise its own reply could alter the profile after the
    // snapshot.
    settle();
    const auto before = toJson(profile());

    // Valid envelopes with data of the wrong shape, another player's row, and fields of the wrong
    // type, then two bodies that are no JSON at all: 100,000 unclosed brackets, which would
    // exhaust the stack of a parser that recurses without limit, and invalid UTF-8.
    const std::string replies[] = {accepted("null"),
                                   accepted("7.5"),
                                   accepted("[1]"),
                                   accepted("[{}]"),
                                   accepted(R"({"userId":"thief","stars":1})"),
                                   accepted(R"([{"stars":"many","rank":{},"type":[],"status":"on","id":"x"}])"),
                                   std::string(100'000, '['),
                                   "\xff\xfe"};
    for (const auto& reply : replies) {
        backend().scriptedReply = reply;
        for (const int code : {1008, 1010, 1027, 1035, 1058, 1059, 1061, 1062, 1063, 1100, 1200, 3000}) {
            // The precision cuts the reply to 80 characters, which keeps the bracket flood out of
            // the failure message.
            SCOPED_TRACE(fmt::format("{} {:.80}", code, reply));
            VESKHttpRequest(noteResult(), code);
            // Only the number of reports counts here: whether such a reply succeeds may differ by
            // code, but it must be answered once.
            EXPECT_EQ(reports().size(), 1);
            EXPECT_EQ(toJson(profile()), before);
        }
    }
}

TEST_F(BackendClientTest, AScoreNoGameCanReachRefusesTheWholeReply) {
    // The longest score accepted has 256 digits; one more digit is refused. Scores are text, as no
    // built-in integer could hold this.
    const std::string reachable(256, '9');
    const std::string endless = reachable + "9";
    // Which score fields are checked depends on the kind of row a code returns: three in the first
    // group, one in the second.
    const std::pair<std::vector<int>, std::vector<const char*>> shapes[] = {
        {{1008, 1010, 1062, 1100}, {"score", "maxScore", "totScore"}},
        {{1058, 1059}, {"score"}},
    };
    for (const auto& [codes, fields] : shapes) {
        for (const char* field : fields) {
            for (const int code : codes) {
                SCOPED_TRACE(fmt::format("{} {}", code, field));
                for (const auto& [score, status] : {std::pair{reachable, Constants::Success},
                                                    {std::string(" 0042 "), Constants::Success},
                                                    {endless, Constants::Failure},
                                                    {std::string("-5"), Constants::Failure},
                                                    {std::string("12e9"), Constants::Failure},
                                                    {std::string("lots"), Constants::Failure}}) {
                    const auto row = Json::object({{"userId", "other"}, {field, score}});
                    // The row under test comes second, behind a good one. A client that read only
                    // the first row, or dropped bad rows and kept the rest, would still report
                    // success with a result.
                    backend().scriptedReply = accepted(Json::array({Json::object({{"userId", "first"}}), row}).dump());
                    VESKHttpRequest(noteResult(), code);
                    EXPECT_THAT(reports(), ElementsAre(status));
                    EXPECT_EQ(result.empty(), status == Constants::Failure);
                }
            }
        }
    }
}

TEST_F(BackendClientTest, ABoardWithANegativeRankRefusesTheWholeReply) {
    for (const int code : {1058, 1059}) {
        for (const auto& [rank, status] :
             {std::pair{0, Constants::Success}, {7, Constants::Success}, {-1891475201, Constants::Failure}}) {
            SCOPED_TRACE(fmt::format("{} {}", code, rank));
            // The score is valid, so the rank alone decides: 0 and 7 pass, a negative one fails
            // the reply.
            const auto row = Json::object({{"userId", "other"}, {"score", "64"}, {"rank", rank}});
            backend().scriptedReply = accepted(Json::array({Json::object({{"userId", "first"}}), row}).dump());
            VESKHttpRequest(noteResult(), code);
            EXPECT_THAT(reports(), ElementsAre(status));
        }
    }
}

TEST_F(BackendClientTest, ConfigurationRowsAreStoredAndActedOn) {
    backend().scriptedReply = accepted(R"([
        {"type":-1, "tag1":"2026-05-06 07:08:09"},
        {"type":7, "tag1":{"a": [1, 2]}, "tag2":"5", "tag3":6, "tag4":"{\"b\":1}"},
        {"type":201599, "tag1":{"DailyReward":[{"id":1}]}, "tag3":2015, "tag4":12},
        {"type":201600, "tag1":{"DailyReward":[{"id":2}]}, "tag3":2016, "tag4":1}])");
    // Tags may arrive as any JSON type but are stored as text: the object in row 7 becomes
    // {"a":[1,2]} without spaces, the number 6 becomes "6", and the missing tag5 is empty. A
    // string holding an object, as in tag4, keeps its quotes and escapes.
    app().getFeaturesConfigFromCloud(false);
    settle();

    EXPECT_EQ(globals().ServerDateTime, DateTime(2026, 5, 6, 7, 8, 9));
    EXPECT_EQ(prefs().getDateTime(PrefKeys::ServerDateTime), globals().ServerDateTime);
    const auto row = app().GetFeaturesConfig(7).value();
    EXPECT_THAT((std::vector{row.tag1, row.tag2, row.tag3, row.tag4, row.tag5}),
                ElementsAre(R"({"a":[1,2]})", "5", "6", R"("{\"b\":1}")", ""));
    // Being stored and being acted on are separate: row 201599 is kept, yet its reward 1 does not
    // reach the rewards, while reward 2 from row 201600 does.
    EXPECT_TRUE(app().GetFeaturesConfig(201599));
    EXPECT_FALSE(database().GetDailyRewardById(1));
    EXPECT_TRUE(database().GetDailyRewardById(2));
}

TEST_F(BackendClientTest, ARefusedReplyIsLoggedWithoutSecrets) {
    social().grant({"email"});
    const auto token = social().accessToken()->tokenString;
    // The token sits inside the error message, where filtering by field name would miss it; the
    // other player's values sit in fields of their own.
    backend().scriptedReply =
        R"({"status":-1,"errorMsg":"bad )" + token + R"(","data":[{"emailId":"other@mail","fbAccessToken":"other"}]})";
    log::setEnabled(true);
    testing::internal::CaptureStderr();
    VESKHttpRequest({}, Constants::GetUserProfileByFBId);
    settle();
    const auto logged = testing::internal::GetCapturedStderr();
    log::setEnabled(false);
    EXPECT_THAT(logged, HasSubstr(R"(Unable to DeserializeObject to ServerResponse Object:{"status":-1)"));
    // The text "other" occurs in both the mail address and the foreign token, so one search covers
    // the two.
    EXPECT_THAT(logged, AllOf(Not(HasSubstr(token)), Not(HasSubstr("other"))));
}

TEST_F(BackendClientTest, TheBuiltInBackendAcceptsEveryCallThatNeedsNoLogin) {
    testing::internal::CaptureStderr();
    log::setEnabled(true);
    for (const int code : {1008, 1010, 1027, 1035, 1039, 1049, 1058, 1059, 1063, 1071, 1200, 1210, 3000, 4000})
        VESKHttpRequest(noteResult(), code, R"({"lbType":10,"onlyDR":"True"})");
    // The calls are started together and read at once, one success for each of the 14 codes.
    EXPECT_EQ(reports(), std::vector(14, Constants::Success));
    log::setEnabled(false);
    // Logging is on during the calls so that a reply the client could not read would leave its
    // complaint here, even where the status looks fine.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("Unable")));
    EXPECT_EQ(database().GetDailyRewardForMonth(2026, 3).size(), 31);
    EXPECT_TRUE(prefs().has(PrefKeys::isDeviceInfoSynced));

    auto& files = platform::Files::instance();
    files.write("card.png", Bitmap{2, 2, std::vector<uint8_t>(16, 90)}.toPng());
    app().uploadImageToCloud(files.path("card.png"), "me", noteResult());
    ASSERT_EQ(reports(), succeeded);
    EXPECT_EQ(*result.as<Json>(), "me.png");
}

TEST_F(BackendClientTest, DataIsRemovedOnlyWhenTheBackendSaysSo) {
    // A copy, because the profile gets a new id after the restart and the old one is needed for
    // the comparison and the look-up.
    const auto userId = profile().userId;
    backend().scriptedReply = R"({"status":-100})";
    app().removeMyData(noteResult());
    // A refusal still counts as a successful call; the empty result is what tells the caller that
    // nothing was removed, and the local player stays.
    EXPECT_EQ(reports(), succeeded);
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(database().GetUserProfile());

    // Hands the answer back to the built-in backend, which really removes the player.
    backend().scriptedReply.reset();
    app().removeMyData(noteResult());
    EXPECT_EQ(reports(), succeeded);
    EXPECT_TRUE(result.as<VESKResponse>());
    EXPECT_EQ(prefs().getString("isDataRemoved"), "yes");

    restart();
    startUp();
    EXPECT_NE(profile().userId, userId);
    prefs().remove("isDataRemoved");
    // Asking for the old id succeeds with no player, which shows that the backend has forgotten it
    // as well.
    app().getPlayerProfile(userId, noteResult());
    EXPECT_EQ(reports(), succeeded);
    EXPECT_TRUE(result.empty());
}

TEST_F(BackendClientTest, PrivacyRulesFollowThePlaceAndPushOnlyChanges) {
    for (const auto& [country, applies] :
         {std::pair{"Germany", true}, {"germany", false}, {"Pakistan", true}, {"", false}, {"United States", false}}) {
        profile().country = country;
        EXPECT_EQ(app().isPrivacyApplied(), applies) << country;
    }
    // The loop ended on a country without privacy rules, so the stored preference alone turns the
    // answer to true here.
    prefs().setInt(PrefKeys::CCPA, 0);
    EXPECT_TRUE(app().isPrivacyApplied());

    int pushes = 0;
    backend().onRequest.connect({&owner, [&](const auto&) { ++pushes; }});
    // Setting a status that is already in force sends nothing, so these three updates cost a
    // single request.
    for (const int status : {Status::YES, Status::NO, Status::NO})
        app().updateConsentStatus(status);
    EXPECT_EQ(pushes, 1);

    app().updateHideMeStatus(Status::YES);
    app().getOwnLeaderBoard({}, LeaderBoardTypes::GLOBAL, noteResult());
    EXPECT_EQ(reports(), succeeded);
    EXPECT_TRUE(result.empty());
}

TEST_F(BackendClientTest, EveryNoticeOfTheKindIsPublished) {
    std::vector<std::string> shown;
    // The handler reads the current notice when the event arrives, so each notice has to be in
    // place before its event is published.
    EventBusManager::subscribe(EvtType::OnNotificationReceived,
                               {&owner, [&] { shown.push_back(globals().CurInAppNotification.title); }});
    // No notices are configured yet, so this one is not shown and is not kept for later either.
    app().showInAppNotification("PushNotification", "Lost", "", "");
    database().SaveFeaturesConfig({.type = 400, .tag1 = R"([{"notiType":"PushNotification","title":"a"},
        {"notiType":"RankImproved","title":"b"}, {"notiType":"PushNotification","title":"c"}])"});
    // Two configured rows match this kind, so it is published twice, both times with the given
    // title instead of "a" and "c". For RankImproved the configured title "b" wins over the given
    // one.
    app().showInAppNotification("PushNotification", "Hello", "", "");
    app().showInAppNotification("RankImproved", "Unused", "", "");
    EXPECT_THAT(shown, ElementsAre("Hello", "Hello", "b"));
}

TEST_F(BackendClientTest, APushMessageOpensOnlyAKnownSceneAndNeverLeavesAGame) {
    for (const auto* name : {"Splash", "Home", "Game"})
        stage().addScene(name, [] { return std::make_unique<Scene>(); });
    for (const auto& [from, target, expected] : {std::tuple{"Home", "Game", "Game"},
                                                 {"Home", "../Nowhere", "Home"},
                                                 {"Game", "Home", "Game"},
                                                 {"Splash", "Home", "Splash"}}) {
        stage().loadScene(from);
        // The starting scene has to be fully loaded before the message arrives, since the outcome
        // depends on the current scene.
        settle();
        // Passed by address, so it has to stay alive until the settle() after the call.
        const pushUserData data{.targetScene = target};
        app().NotificationReceived("", "", "", &data);
        settle();
        EXPECT_EQ(stage().sceneName(), expected) << from << " to " << target;
    }
}

} // namespace
} // namespace zentiq
