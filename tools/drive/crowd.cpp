/*
 * Fills the built-in backend with invented players by sending it one save request for each, just
 * as a profile would be saved. Names, countries and avatars are derived from the player's place
 * alone, so the same arguments and current country give the same crowd. A refused save throws and
 * ends the run, without withdrawing the players sent before it.
 */
#include "drive/crowd.h"

#include "app/countries.h"
#include "app/globals.h"
#include "main/application.h"
#include "platform/clock.h"
#include "platform/standin/standin_backend.h"

#include <array>
#include <stdexcept>

namespace zentiq {
namespace {

// The leading part of a score has four figures, and `scoreOf` subtracts its length from `digits`;
// fewer than four would wrap around the unsigned difference.
constexpr size_t fewestDigits = 4;
constexpr size_t mostDigits = 400;
constexpr int mostPlayers = 1000;
/// One more than there are avatars: an unknown one shows as the first.
constexpr int avatarNumbers = 13;
/// Every so many a player is from the current player's country.
constexpr int compatriotEvery = 3;

constexpr std::array names{"Mara",
                           "Guest 4815162342",
                           "Wolfgang Amadeus Winterbottom",
                           "一二三四五六七八九十百千万亿方块大师",
                           "Ольга",
                           "<size=300>Ben",
                           "WWWWWWWWWWWWWWW",
                           "王小明",
                           "Zoë"};

/// The score falls by one in the leading figures from player to player.
std::string scoreOf(int place, size_t digits) {
    // Place 1 with six digits gives "9998" and then "33". Place 1000 gives 8999, so within the
    // permitted crowd the lead keeps four figures and the scores keep falling.
    const std::string lead = std::to_string(9999 - place);
    return lead + std::string(digits - lead.size(), '3');
}

void save(const Json& player) {
    const platform::HttpRequest request{.kind = platform::HttpRequest::Kind::Form,
                                        .url = "/userProfileMgr",
                                        .fields = {{"apiSubType", "SaveUserProfile"},
                                                   {"userId", player["userId"].asString()},
                                                   {"data", player.dump()}}};
    // The request goes straight to the backend's server object, and the reply is checked at once.
    // An unreadable reply counts as a refusal, like any status but 100.
    const auto reply = Json::parse(standIn<platform::StandinBackend>().server.answer(request, platform::now()));
    if (!reply || (*reply)["status"].asInt() != 100)
        throw std::runtime_error("the backend refused a made-up player");
}

} // namespace

void addCrowd(int count, size_t digits) {
    if (count < 1 || count > mostPlayers || digits < fewestDigits || digits > mostDigits)
        throw std::runtime_error("a crowd is 1 to 1000 players with 4 to 400 figures");
    const auto everywhere = countries();
    for (int place = 1; place <= count; ++place) {
        const auto index = static_cast<size_t>(place - 1);
        // Places 3, 6, 9 and so on take the current player's country. The others step through the
        // list 37 entries at a time, wrapping at its end, so that neighbours in rank differ more.
        const std::string country = place % compatriotEvery == 0
                                        ? profile().country
                                        : std::string(everywhere[index * 37 % everywhere.size()].name);
        save(Json::object({{"userId", "crowd-" + std::to_string(place)},
                           {"firstName", names.at(index % names.size())},
                           {"country", country},
                           {"avatar", std::to_string(index % avatarNumbers)},
                           {"maxScore", scoreOf(place, digits)},
                           {"score", "0"}}));
    }
}

} // namespace zentiq
