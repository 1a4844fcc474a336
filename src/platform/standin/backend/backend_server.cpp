/*
 * Answers each request under one lock: the module and the call's name pick a handler from a table,
 * the request's fields become a BackendCall, and the handler runs inside a database transaction.
 * Its result goes into a JSON envelope marked as accepted, while a standard exception undoes the
 * handler's writes and becomes a refusal. Small state such as gifts, daily rewards and reports is
 * kept as one document per player and kind, so each save replaces the one before.
 */
#include "platform/standin/backend/backend_server.h"

#include "platform/parse.h"
#include "platform/standin/backend/backend_call.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <algorithm>

namespace zentiq::platform {

namespace {

// Both numbers serve as the envelope's status and also as values inside the data: a claim that
// finds no gift returns `refused` within an accepted envelope.
constexpr int accepted = 100;
constexpr int refused = -100;
constexpr auto giftKind = "gift";
constexpr auto dailyRewardsKind = "dailyRewards";
constexpr int serverTimeRow = -1;
constexpr int firstDayReward = 20;
constexpr int rewardStep = 5;
constexpr std::string_view monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

/// There are no remote statements, gifts between friends or level packs here.
Json emptyList(const BackendCall&) {
    return Json::array();
}

/// Only each player's latest report of a kind is kept.
Json keepReport(const BackendCall& call) {
    // The call's name is the kind. The table has matched it exactly by now, so it can only be one
    // of the names routed here.
    call.store.saveDocument(call.userId, call.request.field("apiSubType"), call.request.field("data"));
    return {};
}

// The welcome gift waits only while the player has no gift document. Once there is one it decides
// alone, and text that is no number counts as 0.
int waitingGift(const BackendCall& call) {
    const auto stored = call.store.document(call.userId, giftKind);
    return stored ? parseInt(*stored).value_or(0) : call.welcomeGift;
}

Json getGift(const BackendCall& call) {
    return waitingGift(call);
}

Json claimGift(const BackendCall& call) {
    if (waitingGift(call) <= 0)
        return refused;
    // Stores a zero instead of deleting the document, because a missing one would bring the
    // welcome gift back. With a welcome gift of 50, the first claim is accepted, and the next
    // reads 0 and is refused.
    call.store.saveDocument(call.userId, giftKind, "0");
    return accepted;
}

/// This month's ladder of daily rewards. Its type and its ids are dates written as numbers.
Json dailyRewardRow(DateTime now) {
    // For 5 March 2024 the type is 202403, that day's id is 20240305 and its reward is 20 + 4 * 5
    // = 40.
    const int month = now.year() * 100 + now.month();
    auto days = Json::array();
    for (int day = 1; day <= DateTime::daysInMonth(now.year(), now.month()); ++day)
        days.push(Json::object(
            {{"id", month * 100 + day}, {"itemQty", firstDayReward + (day - 1) * rewardStep}, {"itemOrder", day}}));
    return Json::object({{"type", month},
                         {"title", monthNames[now.month() - 1]},
                         {"status", accepted},
                         {"tag1", Json::object({{"DailyReward", days}})},
                         {"tag2", "You have been rewarded with +XXX diamonds"},
                         {"tag3", now.year()},
                         {"tag4", now.month()}});
}

/// The packaged configuration stands, so there is only the time to tell.
Json getConfigs(const BackendCall& call) {
    auto rows = Json::array();
    rows.push(Json::object({{"type", serverTimeRow}, {"status", accepted}, {"tag1", call.now.format()}}));
    if (call.payload["onlyDR"].asBool())
        rows.push(dailyRewardRow(call.now));
    return rows;
}

Json manageDailyRewards(const BackendCall& call) {
    // A missing or unreadable document counts as an empty list.
    auto taken = Json::parse(call.store.document(call.userId, dailyRewardsKind).value_or("")).value_or(Json::array());
    const int id = call.payload["id"].asInt();
    const bool known = std::ranges::any_of(taken.items(), [id](const Json& row) { return row["id"].asInt() == id; });
    // An id already in the list is not added again, so a repeated claim changes nothing. Ids hold
    // the year and month, so the same day of another month is a different reward. The whole list
    // is returned in either case.
    if (call.payload["doUpdateDR"].asBool() && !known) {
        taken.push(Json::object(
            {{"userId", call.userId}, {"id", id}, {"isAvailed", accepted}, {"availedDt", call.now.format()}}));
        call.store.saveDocument(call.userId, dailyRewardsKind, taken.dump());
    }
    return taken;
}

/// Nothing here serves the pictures, so only each player's latest is kept.
Json upload(const BackendCall& call) {
    const auto& fields = call.request.fields;
    // The first field with a file name is taken as the picture. The reply carries that name back.
    const auto file = std::ranges::find_if(fields, [](const FormField& field) { return !field.fileName.empty(); });
    if (file == fields.end() || file->value.empty())
        throw std::invalid_argument("The upload has no file");
    call.store.saveDocument(call.userId, "picture", file->value);
    return file->fileName;
}

using Handler = Json (*)(const BackendCall&);

struct Route {
    std::string_view module;
    std::string_view name;
    Handler handler;
};

constexpr Route routes[] = {
    {"userProfileMgr", "SaveUserProfile", player_calls::saveProfile},
    {"userProfileMgr", "GetUserProfile", player_calls::getProfile},
    {"userProfileMgr", "GetUserProfileByFBId", player_calls::getProfileByFacebookId},
    {"userProfileMgr", "GetUserProfileByAppleId", player_calls::getProfileByAppleId},
    {"userProfileMgr", "GetFrndsProfile", player_calls::getFriendsProfiles},
    {"userProfileMgr", "RemoveMyData", player_calls::removeData},
    {"userProfileMgr", "ManageUserDailyReward", manageDailyRewards},
    {"leaderBoardMgr", "GetLeaderBoard", player_calls::getLeaderboard},
    {"leaderBoardMgr", "GetOwnLeaderBoard", player_calls::getOwnRow},
    {"configMgr", "GetConfigs", getConfigs},
    {"miscMgr", "GetSysGift", getGift},
    {"miscMgr", "AvailSysGift", claimGift},
    {"miscMgr", "GetSqlsDef", emptyList},
    {"giftMgr", "GetGifts", emptyList},
    {"levelDesignMgr", "GetDesignedLevelPack", emptyList},
    {"analyticsMgr", "saveUserSession", keepReport},
    {"analyticsMgr", "updateUserDeviceInfo", keepReport},
    {"ConnectedMatrixMgr", "SaveConnectedMatrix", keepReport},
};

// Uploads are told by their "action" and never reach the table. For the rest, the URL has to end
// with the module and the call's name must match exactly.
Handler handlerOf(const HttpRequest& request) {
    if (request.field("action") == "upload")
        return upload;
    for (const auto& route : routes)
        if (request.url.ends_with(route.module) && request.field("apiSubType") == route.name)
            return route.handler;
    throw std::invalid_argument("There is no such call");
}

// "http_status" stays 200 for refusals too; the outcome is in "status", and "errorCode" is 0 only
// on success.
std::string envelope(int status, std::string_view error, Json data = {}) {
    return Json::object({{"status", status},
                         {"statusMsg", status == accepted ? "Success" : "Failure"},
                         {"errorCode", status == accepted ? 0 : status},
                         {"errorMsg", error},
                         {"http_status", 200},
                         {"data", std::move(data)}})
        .dump();
}

} // namespace

// `tokens` reads the member through `this->`, because the parameter of the same name has been
// moved from by then. This relies on `options` being declared before `tokens` in the class.
BackendServer::BackendServer(Options options) : options(std::move(options)), tokens(this->options.socialKey) {}

// Defined here because the header only declares BackendStore, and the unique_ptr needs the full
// type to destroy it.
BackendServer::~BackendServer() = default;

std::string BackendServer::answer(const HttpRequest& request, DateTime now) {
    // Held until the reply is built, so requests run one at a time and a handler's read followed
    // by a write cannot interleave with another's. `onDamaged` is called with the lock held too,
    // so it must not call back into this server.
    const std::scoped_lock lock(mutex);
    try {
        const Handler handler = handlerOf(request);
        const auto facebookId = request.field("facebookId");
        const BackendCall call{.store = openStore(),
                               .request = request,
                               .payload = Json::parse(request.field("data")).value_or(Json()),
                               .userId = request.field("userId"),
                               .provenFacebookId =
                                   tokens.belongsTo(request.field("fbAccessToken"), facebookId) ? facebookId : "",
                               .now = now,
                               .welcomeGift = options.welcomeGift};
        if (call.userId.empty())
            throw std::invalid_argument("The request names no player");
        return envelope(accepted, "", call.store.transact([&] { return handler(call); }));
    } catch (const SQLite::Exception& error) {
        // The transaction has been rolled back by the time control arrives here. The store is
        // closed before `onDamaged` runs, so the file is no longer held open by it when it is
        // moved, and the next request opens the database afresh. This handler has to precede the
        // general one, which would also catch SQLite's exceptions.
        const bool damaged = error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
        store.reset();
        if (damaged && options.onDamaged)
            options.onDamaged();
        return envelope(refused, error.what());
    } catch (const std::exception& error) {
        return envelope(refused, error.what());
    }
}

// A single statement needs no transaction around it. Database errors go to the caller here instead
// of becoming a refusal.
void BackendServer::grantGift(const std::string& userId, int gift) {
    const std::scoped_lock lock(mutex);
    openStore().saveDocument(userId, giftKind, std::to_string(gift));
}

// The caller must hold the mutex. If opening throws, `store` stays empty and the next call tries
// again.
BackendStore& BackendServer::openStore() {
    if (!store)
        store = std::make_unique<BackendStore>(options.path);
    return *store;
}

} // namespace zentiq::platform
