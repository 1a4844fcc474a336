#pragma once

#include "app/common.h"
#include "core/cell.h"
#include "core/spawn_window.h"

#include <optional>
#include <string_view>

namespace zentiq {

/// Whether a block can have that exponent.
bool isBlockExponent(int exp);

/// A board as the profile keeps it. Its size and its score are not part of it.
struct SavedGame {
    /// Takes whatever can be read, so that a damaged save still tells of its highest block. Throws
    /// `std::invalid_argument` when the text is no JSON object at all.
    static SavedGame fromJson(std::string_view text);
    std::string toJson() const;

    /// Throws `std::invalid_argument`, saying why, unless play can go on from this record.
    void validate(BoardSize size, int winSize) const;

    /// Exponents row by row from the bottom, 0 for an empty cell. Entries past the board's last cell are ignored.
    std::optional<std::vector<int>> blocksList;
    SpawnWindow window;
    int maxBlockExp = 1;
    /// Seconds played on this board.
    double time = 0;
};

} // namespace zentiq
