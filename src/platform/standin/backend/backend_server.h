#pragma once

#include "platform/date_time.h"
#include "platform/http.h"
#include "platform/standin/social_tokens.h"

#include <memory>
#include <mutex>

namespace zentiq::platform {

class BackendStore;

/// A complete backend for the game, on a database file of its own. It knows no transport and none of the game's
/// services, so it can answer inside the process or from a server's threads.
class BackendServer {
public:
    struct Options {
        /// Opened at the first request.
        std::string path;
        /// The key of the social network whose tokens it accepts.
        std::string socialKey;
        /// The diamonds that wait for each new player.
        int welcomeGift = 0;
        /// Should move the damaged file out of the way.
        std::function<void()> onDamaged;
    };

    explicit BackendServer(Options options);
    ~BackendServer();

    /// The reply's envelope, for a call or an upload. Whatever goes wrong is a refusal.
    std::string answer(const HttpRequest& request, DateTime now);
    /// Leaves a gift for the player, in place of any that waits: diamonds, or 1 for no ads.
    void grantGift(const std::string& userId, int gift);

private:
    BackendStore& openStore();

    Options options;
    SocialTokens tokens;
    std::mutex mutex;
    std::unique_ptr<BackendStore> store;
};

} // namespace zentiq::platform
