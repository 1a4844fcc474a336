/*
 * Simulates a social network with one local account. `granted` is the whole login state: the
 * constructor loads it from the login file, grant extends and saves it, and logOut clears both
 * copies. Logging in, initializing and graph queries answer through the notifier in the way
 * `manner` sets, while sheets stand in for the network's own dialogs.
 */
#include "platform/standin/standin_social_login.h"

#include "engine/draw/bitmap.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/parse.h"
#include "platform/settings.h"
#include "platform/standin/journal.h"
#include "platform/standin/sheet.h"

#include <algorithm>

namespace zentiq::platform {

namespace {

using engine::Callback;
using engine::Color;
using engine::Vec2;

/// Holds the granted permissions. The token is worked out when asked for, and never stored.
constexpr auto loginFile = "standin/social_login";
constexpr int pictureSide = 128;

/// A white head and shoulders on blue.
std::string profilePicture() {
    engine::Bitmap picture{.width = pictureSide, .height = pictureSide};
    for (int y = 0; y < pictureSide; ++y) {
        for (int x = 0; x < pictureSide; ++x) {
            const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
            // Depth inside the nearer of two circles, the head with radius 24 and the shoulders
            // with radius 48, whose centre lies below the picture. Clamping it to 0..1 softens the
            // edge over one pixel: (81, 66) is about 23.3 from the head's centre, so its depth of
            // 0.65 makes it about two thirds white.
            const float depth = std::max(24 - distance(point, {64, 50}), 48 - distance(point, {64, 130}));
            const Color ground = mix(Color::hex(0x5B8DF5), Color::hex(0x2B4FC0), point.y / pictureSide);
            const Color color = mix(ground, engine::white, std::clamp(depth, 0.0f, 1.0f));
            // Pixels are stored row by row as four bytes each, red first and alpha last.
            for (const float channel : {color.r, color.g, color.b, color.a})
                picture.pixels.push_back(static_cast<uint8_t>(channel * 255));
        }
    }
    return picture.toJpg();
}

} // namespace

StandinSocialLogin::StandinSocialLogin() : tokens(settings().text("standInSocialKey")) {
    // A stored file means logged in, and without one `granted` stays empty.
    if (const auto stored = Files::instance().read(loginFile))
        granted = split(*stored, ',');
}

// The sheets are drawn by the game, so it is never hidden behind them.
void StandinSocialLogin::init(Callback<> onComplete, Callback<bool>) {
    // onComplete runs after a failure too, so the caller has to ask isInitialized for the outcome.
    notifier.answer(manner, [this, onComplete](bool fails) {
        initialized = !fails;
        onComplete();
    });
}

void StandinSocialLogin::logInWithReadPermissions(std::vector<std::string> permissions, Callback<> onDone) {
    // Shared by both ways in: at once when somebody is logged in already, otherwise from the
    // Continue button. It holds copies, since the sheet outlasts this call.
    const auto finish = [this, permissions, onDone] {
        notifier.answer(manner, [this, permissions, onDone](bool fails) {
            if (!fails)
                grant(permissions);
            onDone();
        });
    };
    if (isLoggedIn())
        return finish();
    // Cancel calls onDone without granting, as a failure does, so the caller learns the result
    // from accessToken.
    showSheet({.icon = engine::Sprite::icon("group"),
               .title = "Social login",
               .text = "This build does not contact Facebook. You can go on with a local account instead.",
               .body = accountCard(accountName),
               .actions = {{"onSocialLoginContinue", "Continue", {this, finish}}},
               .cancel = {"onSocialLoginCancel", "Cancel", onDone}});
}

void StandinSocialLogin::grant(const std::vector<std::string>& permissions) {
    if (!granted)
        granted.emplace();
    // Adds only what is new and keeps the order: "a" followed by a grant of "a" and "b" is saved
    // as "a,b". A permission must not contain a comma, because the constructor splits the file
    // there.
    for (const auto& permission : permissions)
        if (std::ranges::find(*granted, permission) == granted->end())
            granted->push_back(permission);
    Files::instance().write(loginFile, join(*granted, ","));
}

void StandinSocialLogin::logOut() {
    // Both have to go: with the file left behind, the next launch would be logged in again.
    granted.reset();
    Files::instance().remove(loginFile);
}

std::optional<AccessToken> StandinSocialLogin::accessToken() const {
    if (!granted)
        return std::nullopt;
    return AccessToken{accountId, tokens.issue(accountId), *granted, "never"};
}

void StandinSocialLogin::graph(const std::string& query, Callback<const GraphResult&> onResult) {
    Journal::instance().record("social", "graph", Json::object({{"query", query}}));
    notifier.answer(manner, [this, query, onResult](bool fails) {
        const bool reached = !fails && Network::instance().reachable();
        // An unreachable network wins over scriptedGraph. value_or evaluates answer(query) even
        // when a script is set, so answer must stay free of side effects.
        onResult(reached ? scriptedGraph.value_or(answer(query)) : GraphResult{.error = "The network did not answer"});
    });
}

GraphResult StandinSocialLogin::answer(std::string_view query) const {
    // Reduces the query to its bare path: "/me?fields=name" becomes "me".
    if (query.starts_with('/'))
        query.remove_prefix(1);
    const auto path = query.substr(0, query.find('?'));
    // Comes before the login check, so the picture is served to anybody.
    if (path == std::string(accountId) + "/picture")
        return {.rawResult = profilePicture()};
    if (!isLoggedIn())
        return {.error = "Nobody is logged in"};
    if (path == "me")
        return {.rawResult = Json::object({{"name", accountName}, {"id", accountId}}).dump()};
    if (path == "me/friends")
        return {.rawResult = Json::object({{"data", Json::array()}}).dump()};
    return {.error = "There is nothing at that path"};
}

void StandinSocialLogin::shareLink(const std::string& url, Callback<const std::string&> onResult) {
    Journal::instance().record("share", "facebookLink", Json::object({{"url", url}}));
    showSheet({.icon = engine::Sprite::icon("link"),
               .title = "Share a link",
               .text = "This build posts nothing to Facebook. The link would have been:\n" + url,
               .cancel = {"onShareLinkClose", "Close", {this, [onResult] { onResult("Not posted"); }}}});
}

} // namespace zentiq::platform
