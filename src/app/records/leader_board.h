/*
 * Carries one player's standing, readable from and writable to JSON by member name.
 */
#pragma once

#include "app/records/fields.h"

namespace zentiq {

/// One entry of a leaderboard.
struct LeaderBoard {
    std::string userId;
    std::string firstName;
    std::string facebookId;
    // A text, so a score too long for an integer type still fits.
    std::string score;
    int rank = 0;
    std::string careerRank;
    std::string country;
    std::string avatar;
    int type = 0;

    RECORD_FIELDS(userId, firstName, facebookId, score, rank, careerRank, country, avatar, type)
};

} // namespace zentiq
