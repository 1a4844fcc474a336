#pragma once

#include "platform/date_time.h"
#include "platform/json.h"

namespace zentiq::platform {

/// The best score of one week or month, which `period` numbers.
struct PeriodBest {
    int period = 0;
    std::string score = "0";
};

/// What the leaderboards know of a player. Scores are decimal texts without leading zeros.
struct Standing {
    /// Counts from 1 in the order of joining, which settles groups and ties.
    int64_t number = 0;
    std::string userId;
    std::string firstName;
    std::string facebookId;
    std::string country;
    std::string avatar;
    bool hidden = false;
    std::string best = "0";
    PeriodBest week;
    PeriodBest month;

    /// Takes a score that was reached at `now`.
    void reach(std::string_view score, DateTime now);
};

/// Without its leading zeros; "0" for anything but digits.
std::string plainScore(std::string_view text);
bool isHigherScore(std::string_view score, std::string_view other);

struct BoardQuery {
    int type = 0;
    Standing asker;
    std::vector<std::string> friendIds;
    DateTime now;
};

/// The rows of the board: its top, or those around the asker. Throws for a type that is not a board.
Json boardRows(std::vector<Standing> players, const BoardQuery& query);
/// The asker's row in a list, which is empty when they are not on that board.
Json ownRow(std::vector<Standing> players, const BoardQuery& query);

} // namespace zentiq::platform
