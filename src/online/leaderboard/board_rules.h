#pragma once

#include "app/countries.h"
#include "app/records/leader_board.h"

#include <string_view>
#include <vector>

/// What the leaderboard screen works out from a board's rows. A `type` is one of `LeaderBoardTypes`.
namespace zentiq::BoardRules {

/// The rows around the player, as opposed to a top list.
bool isRankView(int type);
bool isGuestName(std::string_view name);
bool isOwnRow(const LeaderBoard& row);
/// The player's country, or the first of the list when it is not known.
const Country& ownCountry();
/// Short enough for a row, and without most of a guest's number.
std::string getPlayerName(const LeaderBoard& player);

/// The exponent of each row's highest block, guessed from the scores and the player's own `maxExp`. `own` is the
/// position of the player's row.
std::vector<int> calculateRankExp(const std::vector<LeaderBoard>& rows, size_t own, int maxExp);

void saveUserRank(int rank, int type);
/// Reports a request to attribution, with the rank that the last visit saved.
void logEvents(int type, bool fromHome);

} // namespace zentiq::BoardRules
