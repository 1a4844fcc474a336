#pragma once

#include "platform/http.h"
#include "platform/standin/backend/backend_store.h"

namespace zentiq::platform {

/// One request, as the built-in backend's handlers see it. Each returns the reply's data, or throws to refuse.
struct BackendCall {
    BackendStore& store;
    const HttpRequest& request;
    /// The field "data"; null unless it is JSON.
    Json payload;
    std::string userId;
    /// Empty unless the request came with this account's access token.
    std::string provenFacebookId;
    DateTime now;
    int welcomeGift = 0;
};

/// The handlers that deal with players. The others are beside the table of calls.
namespace player_calls {

Json saveProfile(const BackendCall& call);
Json getProfile(const BackendCall& call);
Json getProfileByFacebookId(const BackendCall& call);
Json getProfileByAppleId(const BackendCall& call);
Json getFriendsProfiles(const BackendCall& call);
Json getLeaderboard(const BackendCall& call);
Json getOwnRow(const BackendCall& call);
Json removeData(const BackendCall& call);

} // namespace player_calls

} // namespace zentiq::platform
