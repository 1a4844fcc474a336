#pragma once

#include "app/countries.h"
#include "app/globals.h"
#include "app/records/leader_board.h"

#include <array>

namespace zentiq {

/// A made-up board, best first, with awkward names and scores that start at `digits` digits. The current player is on
/// it at `ownPlace`, counted from 1, unless that is 0.
inline std::vector<LeaderBoard> crowd(int type, int count, int ownPlace = 0, size_t digits = 9) {
    const std::array names{"Mara",
                           "Guest 4815162342",
                           "Wolfgang Amadeus Winterbottom",
                           "一二三四五六七八九十百千万亿方块大师",
                           "Ольга",
                           "<size=300>Ben",
                           "WWWWWWWWWWWWWWW"};
    std::vector<LeaderBoard> rows;
    for (int place = 1; place <= count; ++place) {
        const auto index = static_cast<size_t>(place - 1);
        const bool own = place == ownPlace;
        rows.push_back({.userId = own ? profile().userId : "rival" + std::to_string(place),
                        .firstName = own ? profile().firstName : names.at(index % names.size()),
                        .score = std::to_string(1000 - place * 9) + std::string(digits - 3, '7'),
                        .rank = place,
                        .country = std::string(countries()[index * 37 % countries().size()].name),
                        .avatar = std::to_string(index % 13),
                        .type = type});
    }
    return rows;
}

} // namespace zentiq
