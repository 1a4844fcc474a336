/*
 * Asks the backend for leaderboards and friends. Most boards take a single request, but the
 * friends board needs the ids of the player's Facebook friends first. Its callback waits in
 * respCallBack while getLeaderBoard goes through a login if one is needed, then through the graph
 * query, to fbFirendsCallBack, which makes the backend call. There is one such slot, so one
 * friends board can be awaited at a time.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "online/backend/vesk_http_request.h"
#include "platform/social_login.h"

#include <algorithm>
#include <utility>

namespace zentiq {

namespace {

using platform::socialLogin;

constexpr auto friendsCountKey = "FriendsCount";

Json boardPayload(const std::string& gameId, int type) {
    return Json::object(
        {{"lbId", gameId.empty() ? Json() : Json(gameId)}, {"lbType", type}, {"maxScore", profile().maxScore}});
}

void askForFriends() {
    socialLogin().graph("/me/friends?fields=id", {&app(), &AppManager::fbFirendsCallBack});
}

void failFriendsBoard() {
    // The slot is emptied before the callback runs, so a callback that asks for the friends board
    // again does not have its new entry wiped out.
    std::exchange(app().respCallBack, {})(Constants::Failure, {});
}

} // namespace

void AppManager::getLeaderBoard(const std::string& gameId, int type, CallBackDelegate callBackMethod) {
    if (type != LeaderBoardTypes::FRIENDS) {
        // NOLINTNEXTLINE(bugprone-unused-raii): a request sends on construction.
        VESKHttpRequest(std::move(callBackMethod), Constants::GetLeaderBoard, boardPayload(gameId, type).dump());
        return;
    }
    // Stored before either path below starts, because the later steps find the callback only here.
    respCallBack = std::move(callBackMethod);
    if (doesFbUserHasTheFriendsPermission())
        askForFriends();
    else
        socialLogin().logInWithReadPermissions({"public_profile", "email"}, {this, &AppManager::FriendsAuthCallback});
}

void AppManager::getOwnLeaderBoard(const std::string& gameId, int type, CallBackDelegate callBackMethod) {
    VESKHttpRequest(std::move(callBackMethod), Constants::GetOwnLeaderBoard, boardPayload(gameId, type).dump());
}

// Without a login nothing is sent, and the callback gets Failure before this returns.
void AppManager::getFrndsProfile(CallBackDelegate callBackMethod) {
    if (socialLogin().isLoggedIn())
        VESKHttpRequest(std::move(callBackMethod), Constants::GetFrndsProfile);
    else
        callBackMethod(Constants::Failure, {});
}

bool AppManager::doesFbUserHasTheFriendsPermission() {
    // A missing token counts as one without permissions, so the answer is false.
    const auto granted = socialLogin().accessToken().value_or(platform::AccessToken{}).permissions;
    for (const auto& permission : granted)
        log::info("{}", permission);
    return std::ranges::find(granted, "user_friends") != granted.end();
}

void AppManager::FriendsAuthCallback() {
    if (socialLogin().isLoggedIn())
        askForFriends();
    else
        failFriendsBoard();
}

void AppManager::RefreshCallback(const platform::AccessToken& refreshed) {
    if (!socialLogin().isLoggedIn())
        return;
    log::info("{}", refreshed.expirationTime);
    // The profile is updated before the friends are asked for, because fbFirendsCallBack puts
    // facebookId at the head of the id list.
    profile().fbAccessToken = refreshed.tokenString;
    profile().facebookId = refreshed.userId;
    askForFriends();
}

void AppManager::fbFirendsCallBack(const platform::GraphResult& result) {
    // A reply that can't be parsed becomes a blank value, which has no array under "data" and so
    // ends in failFriendsBoard.
    const auto friends = Json::parse(result.rawResult).value_or(Json())["data"];
    // The rest of the reply holds paging links, which carry the access token.
    log::error("RawResult: {}", friends.dump());
    if (!friends.isArray())
        return failFriendsBoard();

    // The player comes first: the own id 10 with friends 20 and 30 gives "10,20,30". Without
    // friends the list is just the own id, and the board is still requested.
    auto ids = profile().facebookId.value_or("");
    for (const auto& each : friends.items())
        ids += "," + each["id"].asString();
    // The player is not counted, so the example above saves 2. BoardRules::logEvents reads this
    // number for the friends board.
    saveFriendsCount(static_cast<int>(friends.size()));
    log::error("Fb ids: {}", ids);
    // The callback is copied and stays in its slot, unlike on failure, so a friends query started
    // by RefreshCallback can still answer through it.
    VESKHttpRequest(respCallBack, Constants::GetLeaderBoard,
                    boardPayload({}, LeaderBoardTypes::FRIENDS).set("fbIds", ids).dump());
}

void AppManager::saveFriendsCount(int count) {
    prefs().setInt(friendsCountKey, count);
}

int AppManager::getFriendsCount() {
    return prefs().getInt(friendsCountKey);
}

// The end mark is looked for only after the start mark: "a=1&b" between "a=" and "&" gives "1".
// When either mark is missing the result is empty.
std::string AppManager::getBetween(std::string_view strSource, std::string_view strStart, std::string_view strEnd) {
    const auto start = strSource.find(strStart);
    if (start == std::string_view::npos)
        return {};
    const auto rest = strSource.substr(start + strStart.size());
    const auto end = rest.find(strEnd);
    return end == std::string_view::npos ? "" : std::string(rest.substr(0, end));
}

} // namespace zentiq
