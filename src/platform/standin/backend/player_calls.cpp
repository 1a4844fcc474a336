/*
 * Handles the calls about players: saving and finding profiles, listing friends, reading
 * leaderboards and removing a player. A save strips secrets, settles which outside accounts may be
 * linked, stores the profile and copies what the boards need into the player's standing. Lookups
 * by an outside account go through the store's links, and board requests first record the asker's
 * news and then rank the stored standings. The handlers count on running inside the server's
 * transaction, so that a throw leaves nothing half saved.
 */
#include "platform/parse.h"
#include "platform/standin/backend/backend_call.h"
#include "platform/standin/social_tokens.h"

#include <stdexcept>

namespace zentiq::platform::player_calls {

namespace {

// Kinds and prefix are part of the keys in the database, so changing one cuts off what is already
// stored under it.
constexpr auto profileKind = "profile";
constexpr auto friendsKind = "friends";
constexpr auto facebookPrefix = "facebook:";
/// Anything shorter in the field "emailId" is a placeholder.
constexpr size_t minAppleIdLength = 6;

/// Never stored, so never given out.
constexpr std::string_view secretMembers[] = {"fbAccessToken", "pushDeviceToken", "emailId"};
/// All that one player sees of another.
constexpr std::string_view publicMembers[] = {"userId", "firstName", "facebookId", "country",
                                              "avatar", "maxScore",  "maxExp",     "blocks"};

std::optional<std::string> facebookAccount(const BackendCall& call) {
    return call.provenFacebookId.empty() ? std::nullopt : std::optional(facebookPrefix + call.provenFacebookId);
}

/// The Apple id is all that proves the account, so only its digest is kept.
std::optional<std::string> appleAccount(const BackendCall& call) {
    const auto id = call.request.field("emailId");
    // With a minimum of 6, an id of five characters gives no account even when the login type is
    // right.
    if (call.request.field("loginType") != "APPLE" || id.size() < minAppleIdLength)
        return std::nullopt;
    // The prefix keeps these keys apart from Facebook's in the one table of links.
    return "apple:" + digestOf(id);
}

std::optional<Json> profileOf(const BackendCall& call, const std::string& userId) {
    return Json::parse(call.store.document(userId, profileKind).value_or(""));
}

void appendPublicProfile(Json& list, const BackendCall& call, const std::string& userId) {
    if (const auto profile = profileOf(call, userId)) {
        auto card = Json::object();
        // Copies only the listed members, so a new member of the profile stays private until it is
        // added to the list.
        for (const auto member : publicMembers)
            card.set(member, (*profile)[member]);
        list.push(std::move(card));
    }
}

// Tells two cases apart: a login without proof throws and is refused, while a proven account with
// no player or no profile gives an accepted, empty list. The profile is returned in full, not as
// the public card.
Json profileOfAccount(const BackendCall& call, const std::optional<std::string>& account) {
    if (!account)
        throw std::invalid_argument("The login could not be verified");
    const auto userId = call.store.linkedPlayer(*account);
    const auto profile = userId ? profileOf(call, *userId) : std::nullopt;
    return profile ? Json::array().push(*profile) : Json::array();
}

// For a player without a row this is a fresh standing, which stays out of the database until it is
// saved.
Standing standingOf(const BackendCall& call) {
    return call.store.standing(call.userId).value_or(Standing{.userId = call.userId});
}

void saveStanding(const BackendCall& call, const Json& profile) {
    auto standing = standingOf(call);
    standing.firstName = profile["firstName"].asString();
    standing.facebookId = profile["facebookId"].asString();
    standing.country = profile["country"].asString();
    standing.avatar = profile["avatar"].asString();
    standing.hidden = profile["hideMe"].asInt() > 0;
    // A best score that has risen since the last save was reached since then.
    const auto best = plainScore(profile["maxScore"].asString());
    if (isHigherScore(best, standing.best))
        standing.reach(best, call.now);
    // The latest score is reported as well, since it can lift the week or month without being a
    // record. With a best of 900 and a week's best of 300, a score of 400 changes the week only.
    standing.reach(plainScore(profile["score"].asString()), call.now);
    call.store.save(standing);
}

// Without a proven Facebook account the stored list is ignored and the player has no friends.
std::vector<std::string> friendIdsOf(const BackendCall& call) {
    const auto ids = facebookAccount(call) ? call.store.document(call.userId, friendsKind) : std::nullopt;
    return ids ? split(*ids, ',') : std::vector<std::string>();
}

/// A request for a board also brings news of the asker: their best score and, for one board, their friends.
BoardQuery takeBoardQuery(const BackendCall& call) {
    auto asker = standingOf(call);
    const auto best = plainScore(call.payload["maxScore"].asString());
    // Only a player who already has a row is updated; asking for a board does not enter a stranger
    // in the standings.
    if (asker.number > 0 && isHigherScore(best, asker.best)) {
        asker.reach(best, call.now);
        call.store.save(asker);
    }
    // Has to come before `friendIdsOf` below, so that a list sent with this request already counts
    // for its reply.
    if (call.payload.has("fbIds") && facebookAccount(call))
        call.store.saveDocument(call.userId, friendsKind, call.payload["fbIds"].asString());
    return {call.payload["lbType"].asInt(), asker, friendIdsOf(call), call.now};
}

} // namespace

Json saveProfile(const BackendCall& call) {
    auto profile = call.payload;
    if (profile["userId"].asString() != call.userId)
        throw std::invalid_argument("The profile is not the sender's");
    // Done before the profile is stored or returned, as both use this copy.
    for (const auto member : secretMembers)
        profile.erase(member);

    // A Facebook id that the token does not prove is blanked, so other players never see a claimed
    // one. When the ids match, the account is linked, unless both are empty and there is no
    // account to link.
    if (profile["facebookId"].asString() != call.provenFacebookId)
        profile.set("facebookId", nullptr);
    else if (const auto account = facebookAccount(call))
        call.store.link(*account, call.userId);
    if (const auto account = appleAccount(call))
        call.store.link(*account, call.userId);

    call.store.saveDocument(call.userId, profileKind, profile.dump());
    // Comes after the Facebook id is settled, because the standing copies it and the friends board
    // matches on it.
    saveStanding(call, profile);
    return profile;
}

Json getProfile(const BackendCall& call) {
    auto found = Json::array();
    // The payload names the player who is looked up, while `call.userId` is the one asking.
    appendPublicProfile(found, call, call.payload["userId"].asString());
    return found;
}

Json getProfileByFacebookId(const BackendCall& call) {
    return profileOfAccount(call, facebookAccount(call));
}

Json getProfileByAppleId(const BackendCall& call) {
    return profileOfAccount(call, appleAccount(call));
}

Json getFriendsProfiles(const BackendCall& call) {
    auto found = Json::array();
    // Friends who have no linked player here are passed over, and so is the asker's own id.
    for (const auto& id : friendIdsOf(call))
        if (const auto userId = call.store.linkedPlayer(facebookPrefix + id); userId && id != call.provenFacebookId)
            appendPublicProfile(found, call, *userId);
    return found;
}

Json getLeaderboard(const BackendCall& call) {
    // Runs before the standings are read, so a best score that came with the request is already in
    // the ranking.
    const auto query = takeBoardQuery(call);
    return boardRows(call.store.standings(), query);
}

Json getOwnRow(const BackendCall& call) {
    const auto query = takeBoardQuery(call);
    return ownRow(call.store.standings(), query);
}

Json removeData(const BackendCall& call) {
    // The links go too, so an outside account can afterwards be linked to a new player.
    call.store.remove(call.userId);
    return {};
}

} // namespace zentiq::platform::player_calls
