/*
 * Works out what a leaderboard row shows and what a visit to a board leaves behind. Names are
 * masked or shortened, and block exponents are estimated from scores with big integers. One table
 * ties a board type to its event value and to the preference key of its rank; saving a rank and
 * reporting a visit both go through it, and a type outside the table is neither saved nor
 * reported.
 */
#include "online/leaderboard/board_rules.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/ui/abbreviation.h"
#include "engine/base/utf8.h"
#include "online/analytics/analytics.h"
#include "platform/social_login.h"

#include <algorithm>

namespace zentiq::BoardRules {
namespace {

constexpr size_t guestTailLength = 4;
// A name of 15 characters stays whole, while one of 20 becomes its first 13 and three dots.
constexpr int longestName = 15;
constexpr int cutNameLength = 13;
constexpr int longestSearch = 201;
/// What the search gives when it runs out of blocks on its way down.
constexpr int bottomedOutExp = 3;

struct Tracking {
    int type;
    const char* eventValue;
    /// Null when the rank is not saved.
    const char* rankKey;
};

// WEEKLY and MONTHLY have no entry, so trackingOf gives null for them.
constexpr Tracking trackings[] = {
    {LeaderBoardTypes::GROUP, "leagueTop100", UIGlobals::leagueUserRank},
    {LeaderBoardTypes::GLOBAL, "globalTop100", UIGlobals::globalUserRank},
    {LeaderBoardTypes::FRIENDS, "friends", nullptr},
    {LeaderBoardTypes::COUNTRY, "countryTop100", UIGlobals::countryUserRank},
    {LeaderBoardTypes::RELATIVE_GROUP, "league", UIGlobals::relativeLeagueUserRank},
    {LeaderBoardTypes::RELATIVE_GLOBAL, "global", UIGlobals::relativeGlobalUserRank},
    {LeaderBoardTypes::RELATIVE_COUNTRY, "country", UIGlobals::relativeCountryUserRank},
};

const Tracking* trackingOf(int type) {
    const auto found = std::ranges::find(trackings, type, &Tracking::type);
    return found == std::end(trackings) ? nullptr : found;
}

std::string guestAlias(std::string_view name) {
    // Decoded first so that the tail is counted in characters and not in bytes: "Guest123456"
    // gives "Guest... 3456". The name must have at least four characters, which holds because
    // getPlayerName passes only names that contain "Guest".
    const std::u32string characters = utf8::decode(name);
    return "Guest... " + utf8::encode(characters.substr(characters.size() - guestTailLength));
}

/// Walks up or down from `exp` to the first block that is worth more, or less, than `points`.
int searchExp(int exp, bool upwards, const mpz_class& points) {
    // The clamp keeps the shift below in range. The first step is taken before anything is
    // compared, so the search judges the neighbours of the starting exponent and not that exponent
    // itself. After 201 steps it settles for wherever it has got to.
    exp = std::clamp(exp, 0, Constants::infinityExp + 1);
    for (int steps = 1;; ++steps) {
        exp += upwards ? 1 : -1;
        if (exp >= Constants::infinityExp)
            return Constants::infinityExp;
        if (exp <= 1)
            return bottomedOutExp;
        const mpz_class value = mpz_class(1) << static_cast<unsigned>(exp);
        if (steps == longestSearch || (upwards ? value > points : value < points))
            return exp;
    }
}

} // namespace

bool isRankView(int type) {
    // This compares numbers, so a new top list needs a value below RELATIVE_GROUP, and a new rank
    // view one above it.
    return type >= LeaderBoardTypes::RELATIVE_GROUP;
}

bool isGuestName(std::string_view name) {
    return name.find("Guest") != std::string_view::npos;
}

bool isOwnRow(const LeaderBoard& row) {
    return row.userId == profile().userId;
}

const Country& ownCountry() {
    // The fallback takes the front of the list, so there must be at least one country.
    const Country* known = countryByName(profile().country);
    return known ? *known : countries().front();
}

std::string getPlayerName(const LeaderBoard& player) {
    const bool guest = isGuestName(player.firstName);
    if (guest && isOwnRow(player) && !platform::socialLogin().isLoggedIn())
        return "YOU";
    // An alias such as "Guest... 3456" has 13 characters and so escapes the cut below. Developers
    // see the guest's full name, which may be cut.
    const std::string name = guest && !uiGlobals().isDeveloperUser ? guestAlias(player.firstName) : player.firstName;
    return utf8::length(name) > longestName ? utf8::prefix(name, cutNameLength) + "..." : name;
}

std::vector<int> calculateRankExp(const std::vector<LeaderBoard>& rows, size_t own, int maxExp) {
    // at() throws when `own` is not a position in `rows`, which includes an empty board.
    const mpz_class ownScore = AbbreviationUtility::parseScore(rows.at(own).score);
    std::vector<int> estimates;
    for (size_t index = 0; index < rows.size(); ++index) {
        mpz_class points = AbbreviationUtility::parseScore(rows[index].score);
        // A higher score is judged by its lead alone. With maxExp 10 and an own score of 1000, a
        // row above with 5000 leaves 4000, and the search climbs past 2048 to 4096, giving 12 (if
        // infinityExp lies higher). A row below with 300 keeps its whole score and goes down past
        // 512 to 256, giving 8.
        if (points > ownScore)
            points -= ownScore;
        estimates.push_back(index == own ? std::max(maxExp, 1) : searchExp(maxExp, index < own, points));
    }
    return estimates;
}

void saveUserRank(int rank, int type) {
    if (const Tracking* tracking = trackingOf(type); tracking && tracking->rankKey)
        prefs().setInt(tracking->rankKey, rank);
    prefs().flush();
}

void logEvents(int type, bool fromHome) {
    const Tracking* tracking = trackingOf(type);
    if (!tracking)
        return;
    // The friends board has no saved rank, so its event carries the number of friends instead.
    const int value = tracking->rankKey ? prefs().getInt(tracking->rankKey) : app().getFriendsCount();
    attribution().sendEvent(
        "LB",
        app().createAFEvent().set("dis", tracking->eventValue).set("val", value).set("val2", fromHome ? "home" : "GP"));
}

} // namespace zentiq::BoardRules
