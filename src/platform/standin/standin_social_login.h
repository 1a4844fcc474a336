#pragma once

#include "platform/social_login.h"
#include "platform/standin/notifier.h"
#include "platform/standin/social_tokens.h"

namespace zentiq::platform {

/// A social network of one local account, which has no password and no friends. A login lasts across launches.
class StandinSocialLogin : public SocialLogin, engine::Owner {
public:
    static constexpr auto accountId = "100000000000001";
    static constexpr auto accountName = "Local Player";

    StandinSocialLogin();

    void init(engine::Callback<> onComplete, engine::Callback<bool> onHideApp) override;
    bool isInitialized() const override { return initialized; }
    void activateApp() override {}

    void logInWithReadPermissions(std::vector<std::string> permissions, engine::Callback<> onDone) override;
    void logOut() override;
    std::optional<AccessToken> accessToken() const override;

    void graph(const std::string& query, engine::Callback<const GraphResult&> onResult) override;
    void shareLink(const std::string& url, engine::Callback<const std::string&> onResult) override;

    /// Logs in with no sheet, as a tap on its button does.
    void grant(const std::vector<std::string>& permissions);

    Notifier::Manner manner;
    /// While set, the answer to every graph query.
    std::optional<GraphResult> scriptedGraph;

private:
    GraphResult answer(std::string_view query) const;

    Notifier notifier;
    SocialTokens tokens;
    bool initialized = false;
    /// Nothing while logged out.
    std::optional<std::vector<std::string>> granted;
};

} // namespace zentiq::platform
