#include "online/backend/reply_reading.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/records/record_json.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "platform/parse.h"
#include "platform/save_file.h"

namespace zentiq {

namespace {

using Value = BackendResult::Value;

constexpr int serverTimeRow = -1;
constexpr int firstDailyRewardRow = 201600;
constexpr size_t maxLoggedBytes = 2000;
constexpr auto hidden = "***";
// Summed merges up to the infinity block stay below 2^610, which has 184 digits; a longer score only comes from a
// broken or hostile backend, and would be shown and stored at every launch.
constexpr size_t longestScore = 256;

template <Record R>
Value lastOf(const std::vector<R>& records) {
    return records.empty() ? Value() : Value(records.back());
}

// A profile that has not played yet carries no score, which reads as 0.
void requireReachable(std::initializer_list<std::string_view> scores) {
    for (std::string_view score : scores) {
        score = platform::trim(score);
        if (score.size() > longestScore || !(score.empty() || platform::isDigits(score)))
            throw std::invalid_argument("A score must be one that a game can reach");
    }
}

std::vector<UserProfile> readProfiles(const Json& data) {
    auto profiles = listFromJson<UserProfile>(data);
    for (const auto& profile : profiles)
        requireReachable({profile.score, profile.maxScore, profile.totScore});
    return profiles;
}

std::vector<LeaderBoard> readBoard(const Json& data) {
    auto rows = listFromJson<LeaderBoard>(data);
    for (const auto& row : rows) {
        requireReachable({row.score});
        // 0 is a player not yet placed.
        if (row.rank < 0)
            throw std::invalid_argument("A rank must be a place on the board");
    }
    return rows;
}

Value readAccountProfile(const Json& data) {
    const auto profiles = readProfiles(data);
    // A sign-in would put this in place of the player's game.
    if (!profiles.empty() && profiles.back().userId.empty())
        throw std::invalid_argument("A profile must have a user id");
    return lastOf(profiles);
}

int readInteger(const Json& data) {
    if (const auto number = data.toInt())
        return *number;
    throw std::invalid_argument("The reply's data must be an integer");
}

std::vector<SqlsDef> storeSqlsDefs(const Json& data) {
    auto rows = listFromJson<SqlsDef>(data);
    for (const auto& row : rows)
        database().SaveSqlsDef(row);
    return rows;
}

/// A tag that reads like a JSON document is stored serialised, even one that arrived as a text.
FeaturesConfig readConfigRow(Json row) {
    for (const auto* tag : {"tag1", "tag2", "tag3", "tag4", "tag5"})
        if (Utillites::IsJson(row[tag].asString()))
            row.set(tag, row[tag].dump());
    return fromJson<FeaturesConfig>(row);
}

void storeServerTime(std::string_view text) {
    const auto time = DateTime::parse(text);
    if (!time)
        throw std::invalid_argument("The server's time must be a date");
    prefs().setDateTime(PrefKeys::ServerDateTime, *time);
    globals().ServerDateTime = *time;
}

void storeConfigs(const Json& data) {
    std::vector<FeaturesConfig> rows;
    for (const auto& item : requireArray(data))
        rows.push_back(readConfigRow(item));
    for (const auto& row : rows) {
        database().SaveFeaturesConfig(row);
        if (row.type == serverTimeRow)
            storeServerTime(row.tag1);
        else if (row.type >= firstDailyRewardRow)
            app().HandleDailyRewardResponseFromCloud(row);
    }
}

Value resultOf(int code, const VESKResponse& reply) {
    switch (code) {
    case Constants::GetUserProfile: return lastOf(readProfiles(reply.data));
    case Constants::GetUserProfileByFBId:
    case Constants::GetUserProfileByAppleId: return readAccountProfile(reply.data);
    case Constants::GetFrndsProfile: return readProfiles(reply.data);
    case Constants::GetLeaderBoard: return readBoard(reply.data);
    case Constants::GetOwnLeaderBoard: return lastOf(readBoard(reply.data));
    case Constants::ManageUserDailyReward: return listFromJson<UserDailyReward>(reply.data);
    case Constants::GetSqlsDef: return storeSqlsDefs(reply.data);
    case Constants::UploadImageToCloud: return reply.data.isNull() ? Value() : Value(reply.data);
    case Constants::SaveUserProfile: {
        auto saved = fromJson<UserProfile>(reply.data);
        database().UpdateUserProfile(saved);
        return saved;
    }
    case Constants::GetConfigs: storeConfigs(reply.data); return {};
    case Constants::updateUserDeviceInfo: prefs().setString(PrefKeys::isDeviceInfoSynced, "yes"); return {};
    case Constants::RemoveMyData:
        // In the write that the reply is applied in, so the request is done with only once the data is gone here too.
        database().cleanUpDB();
        prefs().setString(PrefKeys::isDataRemoved, "yes");
        prefs().remove(PrefKeys::RemovalRequested);
        // Nobody is left to play: behind the block the game holds what the next launch would, no player at all.
        platform::SaveFile::instance().onCommit([] { globals().userProfile = UserProfile{}; });
        return reply;
    case Constants::GetSysGift:
    case Constants::AvailSysGift: return readInteger(reply.data);
    case Constants::saveUserSession: return reply;
    default: return {};
    }
}

bool holdsSecret(std::string_view key) {
    const auto name = platform::toLower(key);
    return name.ends_with("token") || name.ends_with("key") || name == "emailid";
}

Json withoutSecrets(const Json& json) {
    if (json.isArray()) {
        Json::Array items;
        for (const auto& item : json.items())
            items.push_back(withoutSecrets(item));
        return Json::array(std::move(items));
    }
    if (!json.isObject())
        return json;
    Json::Object members;
    for (const auto& [key, value] : json.members())
        members.emplace_back(key, holdsSecret(key) ? Json(hidden) : withoutSecrets(value));
    return Json::object(std::move(members));
}

} // namespace

BackendResult applyReply(int code, const VESKResponse& reply) {
    return BackendResult(resultOf(code, reply));
}

std::string loggableReply(std::string_view body, const std::vector<std::string>& secrets) {
    const auto json = Json::parse(body).value_or(Json());
    const auto masked = withoutSecrets(json);
    auto text = masked == json ? std::string(body) : masked.dump();
    for (const auto& secret : secrets)
        text = platform::replaceAll(text, secret, hidden);
    return text.substr(0, maxLoggedBytes);
}

} // namespace zentiq
