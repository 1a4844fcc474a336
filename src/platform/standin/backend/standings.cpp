/*
 * Ranks players for the leaderboards and keeps their best scores for the week, the month and all
 * time. The type of a board decides who is on it, which score counts and whether the top or the
 * asker's surroundings are shown; a Ranking filters and sorts the standings once, and rows are
 * then cut from it. Scores stay decimal text throughout, so they can outgrow any integer type, but
 * comparing them relies on the form that `plainScore` gives.
 */
#include "platform/standin/backend/standings.h"

#include "platform/parse.h"

#include <algorithm>
#include <stdexcept>

namespace zentiq::platform {

namespace {

enum class Board { Group, Global, Friends, Weekly, Monthly, Country };

// Types from here on show a window of seven rows around the asker, lower ones the top 100. So 5
// and 500 are the same group board, seen in two ways.
constexpr int firstRankView = 500;
constexpr size_t topListLength = 100;
constexpr size_t rankViewLength = 7;
constexpr int groupSize = 50;

Board boardOf(int type) {
    switch (type) {
    case 5:
    case 500: return Board::Group;
    case 10:
    case 1000: return Board::Global;
    case 20: return Board::Friends;
    case 50: return Board::Weekly;
    case 60: return Board::Monthly;
    case 70:
    case 7000: return Board::Country;
    default: throw std::invalid_argument("There is no such leaderboard");
    }
}

/// The calendar starts on a Monday, so weeks do too.
int weekOf(DateTime time) {
    // Whole days since the calendar's start, divided by 7: days 0 to 6 are week 0, and day 7 opens
    // week 1.
    return static_cast<int>(time.ticks() / TimeSpan::ticksPerDay / 7);
}

int monthOf(DateTime time) {
    // Numbers months without gaps or repeats: December 2024 is 24300 and January 2025 is 24301.
    return time.year() * 12 + time.month();
}

int64_t groupOf(const Standing& player) {
    // Players 1 to 50 form group 0, and player 51 opens group 1. Number 0 gives -1 / 50, which C++
    // rounds toward zero, so an asker without a row sees group 0.
    return (player.number - 1) / groupSize;
}

void raise(PeriodBest& best, int period, std::string_view score) {
    // A new period replaces the old best even with a lower score: 900 in one week gives way to 200
    // in the next.
    if (best.period != period || isHigherScore(score, best.score))
        best = {period, std::string(score)};
}

bool isOn(Board board, const Standing& player, const BoardQuery& query) {
    switch (board) {
    case Board::Group: return groupOf(player) == groupOf(query.asker);
    // A best from an earlier week drops off the board by itself, with no clearing of old rows.
    case Board::Weekly: return player.week.period == weekOf(query.now);
    case Board::Monthly: return player.month.period == monthOf(query.now);
    case Board::Country: return player.country == query.asker.country;
    case Board::Friends:
        // The asker is on their own friends board even without a Facebook id. An empty id never
        // matches a friend.
        return player.userId == query.asker.userId ||
               (!player.facebookId.empty() && std::ranges::count(query.friendIds, player.facebookId) > 0);
    case Board::Global: break;
    }
    return true;
}

/// The players of one board, best first.
class Ranking {
public:
    Ranking(std::vector<Standing> everyone, const BoardQuery& query)
        : board(boardOf(query.type)), type(query.type), players(std::move(everyone)) {
        // Hidden players go first, the asker included, so the asker may be absent from `players`.
        std::erase_if(players, [&](const Standing& player) { return player.hidden || !isOn(board, player, query); });
        std::ranges::sort(players, [this](const Standing& a, const Standing& b) { return isAhead(a, b); });
    }

    size_t size() const { return players.size(); }

    /// Where the player stands, or would if they were not hidden.
    size_t placeOf(const Standing& player) const {
        // Counts those ahead, which gives a place from 0 without needing the player in the list.
        // The rank shown is one more.
        return std::ranges::count_if(players, [&](const Standing& other) { return isAhead(other, player); });
    }

    bool holds(const Standing& player) const { return std::ranges::count(players, player.userId, &Standing::userId); }

    Json rows(size_t first, size_t count) const {
        auto rows = Json::array();
        // Clipped to the board's length, so a short board gives fewer rows and a start past the
        // end gives none.
        for (size_t place = first; place < std::min(first + count, size()); ++place)
            rows.push(row(place));
        return rows;
    }

private:
    const std::string& scoreOf(const Standing& player) const {
        return board == Board::Weekly ? player.week.score : board == Board::Monthly ? player.month.score : player.best;
    }

    bool isAhead(const Standing& a, const Standing& b) const {
        // Equal scores go to the lower number, the player who joined earlier. Numbers are unique,
        // so the order is strict, as sorting requires, and the same each time.
        return scoreOf(a) == scoreOf(b) ? a.number < b.number : isHigherScore(scoreOf(a), scoreOf(b));
    }

    Json row(size_t place) const {
        const Standing& player = players[place];
        return Json::object({{"userId", player.userId},
                             {"firstName", player.firstName},
                             {"facebookId", player.facebookId.empty() ? Json() : Json(player.facebookId)},
                             {"score", scoreOf(player)},
                             {"rank", place + 1},
                             {"careerRank", ""},
                             {"country", player.country},
                             {"avatar", player.avatar},
                             {"type", type}});
    }

    Board board;
    int type;
    std::vector<Standing> players;
};

} // namespace

void Standing::reach(std::string_view score, DateTime now) {
    raise(week, weekOf(now), score);
    raise(month, monthOf(now), score);
    if (isHigherScore(score, best))
        best = score;
}

std::string plainScore(std::string_view text) {
    const auto firstFigure = text.find_first_not_of('0');
    // "007" becomes "7", while "000", "12a" and empty text all become "0".
    return isDigits(text) && firstFigure != std::string_view::npos ? std::string(text.substr(firstFigure)) : "0";
}

bool isHigherScore(std::string_view score, std::string_view other) {
    // Without leading zeros the longer number is the larger, so "1000" beats "999", and at equal
    // length text order is numeric order. An equal score is not higher.
    return score.size() == other.size() ? score > other : score.size() > other.size();
}

Json boardRows(std::vector<Standing> players, const BoardQuery& query) {
    const Ranking ranking(std::move(players), query);
    if (query.type < firstRankView)
        return ranking.rows(0, topListLength);
    // The asker is in the middle, except near either end of the board.
    const size_t centred = std::max(ranking.placeOf(query.asker), rankViewLength / 2) - rankViewLength / 2;
    // Taking the maximum before subtracting keeps the unsigned sizes from wrapping below zero. On
    // a board of 20, place 10 starts the window at 7, place 1 at 0, and place 19 at 13 instead of
    // 16, so that seven rows still fit.
    const size_t lastStart = std::max(ranking.size(), rankViewLength) - rankViewLength;
    return ranking.rows(std::min(centred, lastStart), rankViewLength);
}

Json ownRow(std::vector<Standing> players, const BoardQuery& query) {
    const Ranking ranking(std::move(players), query);
    // Gives an empty list when the asker is hidden or not on this board, though `placeOf` still
    // yields a place.
    return ranking.rows(ranking.placeOf(query.asker), ranking.holds(query.asker) ? 1 : 0);
}

} // namespace zentiq::platform
