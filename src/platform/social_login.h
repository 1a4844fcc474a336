#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <optional>
#include <string>
#include <vector>

namespace zentiq::platform {

struct AccessToken {
    std::string userId;
    /// A secret: it goes to the backend and nowhere else.
    std::string tokenString;
    std::vector<std::string> permissions;
    std::string expirationTime;
};

struct GraphResult {
    /// Empty when the query was answered.
    std::string error;
    /// JSON text, or the bytes of the image file when a picture was asked for.
    std::string rawResult;
};

/// The social network. Every answer comes on a later frame.
class SocialLogin : public engine::Instance<SocialLogin> {
public:
    virtual ~SocialLogin() = default;

    /// `onHideApp` gets false while the network's own pages cover the game, and true when they have gone.
    virtual void init(engine::Callback<> onComplete, engine::Callback<bool> onHideApp) = 0;
    virtual bool isInitialized() const = 0;
    virtual void activateApp() = 0;

    /// `onDone` is called however the login ends; `isLoggedIn` then tells how.
    virtual void logInWithReadPermissions(std::vector<std::string> permissions, engine::Callback<> onDone) = 0;
    virtual void logOut() = 0;
    virtual std::optional<AccessToken> accessToken() const = 0;
    bool isLoggedIn() const { return accessToken().has_value(); }

    /// A GET on the network's graph, such as "me?fields=name" or "/ID/picture?type=large".
    virtual void graph(const std::string& query, engine::Callback<const GraphResult&> onResult) = 0;
    /// Offers to post a link. `onResult` gets the outcome as text fit for the log.
    virtual void shareLink(const std::string& url, engine::Callback<const std::string&> onResult) = 0;
};

inline SocialLogin& socialLogin() {
    return SocialLogin::instance();
}

} // namespace zentiq::platform
