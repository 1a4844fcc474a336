/*
 * Builds the requests that go to the backend, ready for whoever sends them. A call form starts
 * with the payload and the call's name, then takes the player, the app and the login from global
 * state as they are at that moment. An upload form is multipart and carries a picture encoded as
 * PNG. The sender reads the private values back out of a finished form, so that a logged reply can
 * be rid of them.
 */
#include "online/backend/request_forms.h"

#include "app/constants.h"
#include "app/globals.h"
#include "app/utillites.h"
#include "platform/settings.h"
#include "platform/social_login.h"

namespace zentiq {

namespace {

using platform::HttpRequest;

constexpr double timeoutSeconds = 20;
// Sent for a player field while there is no profile. secretsOf skips it, as it hides nothing.
constexpr auto notAvailable = "NA";

void add(HttpRequest& form, std::string name, std::string_view value) {
    form.fields.push_back({.name = std::move(name), .value = std::string(value)});
}

void addPlayer(HttpRequest& form) {
    const auto& player = globals().userProfile;
    add(form, "userId", player ? player->userId : notAvailable);
    // Without a profile firstName is left out altogether, while the other three fields still go
    // out as "NA".
    if (player)
        add(form, "firstName", player->firstName);
    add(form, "country", player ? player->country : notAvailable);
    // A player without a token sends "null", and a missing player sends "NA".
    add(form, "pushDeviceToken", player ? player->pushDeviceToken.value_or("null") : notAvailable);
}

// Both branches send the same fields, each in the order that the backend knows for it.
void addLogin(HttpRequest& form) {
    // A live access token decides the login type, whatever the stored profile says. The profile is
    // asked only when there is no token.
    if (const auto token = platform::socialLogin().accessToken()) {
        log::info("Globals.userProfile.loginType == LoginTypes.FB");
        add(form, "loginType", LoginTypes::Facebook);
        add(form, "fbAccessToken", token->tokenString);
        add(form, "facebookId", token->userId);
        add(form, "emailId", "");
    } else {
        const auto& player = globals().userProfile;
        add(form, "loginType", player ? player->loginType : LoginTypes::Non);
        add(form, "emailId", player ? player->emailId : notAvailable);
        add(form, "fbAccessToken", "");
        add(form, "facebookId", "");
    }
}

} // namespace

HttpRequest callForm(std::string_view module, std::string_view apiName, std::string_view data) {
    HttpRequest form{.kind = HttpRequest::Kind::Form,
                     .url = Constants::VESKAPIServerURL().append(module),
                     .connectTimeout = timeoutSeconds,
                     .timeout = timeoutSeconds};
    add(form, "data", data);
    add(form, "apiSubType", apiName);
    addPlayer(form);
    add(form, "appVersion", std::to_string(globals().AppVersionNumeric));
    add(form, "os", globals().os);
    addLogin(form);
    add(form, "appId", platform::settings().text("appId"));
    return form;
}

std::optional<HttpRequest> uploadForm(std::string_view path, std::string_view baseName) {
    const auto picture = Utillites::LoadPNG(path);
    if (!picture)
        return std::nullopt;
    // No timeouts are set here, unlike in callForm, so an upload runs with the defaults of
    // HttpRequest.
    HttpRequest form{.kind = HttpRequest::Kind::Multipart, .url = Constants::VESKContentServer()};
    add(form, "action", "upload");
    add(form, "file", "file");
    form.fields.push_back({"file", picture->toPng(), std::string(baseName) + ".png", "image/png"});
    // profile() is reached only behind this check; an upload without a player goes out without a
    // userId.
    if (globals().userProfile)
        add(form, "userId", profile().userId);
    return form;
}

std::vector<std::string> secretsOf(const HttpRequest& form) {
    std::vector<std::string> secrets;
    // Placeholders and empty values are passed over, because removing them from a reply would only
    // damage ordinary text.
    for (const auto* name : {"fbAccessToken", "emailId", "pushDeviceToken"})
        if (auto value = form.field(name); !value.empty() && value != notAvailable && value != "null")
            secrets.push_back(std::move(value));
    return secrets;
}

} // namespace zentiq
