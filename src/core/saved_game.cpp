/*
 * Converts a board record to JSON text and back, and checks it before play resumes from it.
 * Reading lets through bad fields that the check refuses later, so a caller can still take the
 * highest block from a record whose board is unusable. Both steps fail by throwing the same
 * exception type.
 */
#include "core/saved_game.h"

#include "app/constants.h"
#include "platform/json.h"

#include <algorithm>
#include <stdexcept>

namespace zentiq {
namespace {

using platform::Json;

// Lies outside what `validate` accepts, so an unreadable entry on the board fails the check
// instead of passing as an empty cell.
constexpr int unreadableEntry = -1;

void require(bool holds, const char* complaint) {
    if (!holds)
        throw std::invalid_argument(complaint);
}

} // namespace

bool isBlockExponent(int exp) {
    return exp >= 1 && exp <= Constants::infinityExp;
}

SavedGame SavedGame::fromJson(std::string_view text) {
    const Json json = Json::parse(text).value_or(Json());
    require(json.isObject(), "The saved game is not a JSON object");

    SavedGame game{.window = {json["winMin"].asInt(), json["winMax"].asInt()},
                   .maxBlockExp = json["maxBlockExp"].asInt(),
                   .time = std::max(0.0, json["time"].asDouble())};
    if (const Json& list = json["blocksList"]; list.isArray()) {
        game.blocksList.emplace();
        for (const Json& entry : list.items())
            game.blocksList->push_back(entry.asInt(unreadableEntry));
    }
    return game;
}

std::string SavedGame::toJson() const {
    return Json::object({{"blocksList", blocksList ? Json::arrayOf(*blocksList) : Json()},
                         {"winMin", window.winMin},
                         {"winMax", window.winMax},
                         {"maxBlockExp", maxBlockExp},
                         {"time", time}})
        .dump();
}

void SavedGame::validate(BoardSize size, int winSize) const {
    require(blocksList.has_value(), "The saved game has no blocks");
    // Must come before the next check, which reads that many entries. On a board of 40 cells a
    // list of 45 passes, its last five unchecked.
    require(std::ssize(*blocksList) >= size.cellCount(), "The saved board is too small");
    require(std::all_of(blocksList->begin(), blocksList->begin() + size.cellCount(),
                        [](int exp) { return exp == 0 || isBlockExponent(exp); }),
            "A saved block is out of range");
    // The top is tested twice: with `winMin` 3 and `winSize` 5, exponent 7 must be valid whatever
    // `winMax` says.
    require(isBlockExponent(window.winMin) && isBlockExponent(window.winMin + winSize - 1) &&
                isBlockExponent(window.winMax) && window.winMin <= window.winMax,
            "The saved spawn window is out of range");
    require(isBlockExponent(maxBlockExp), "The saved highest block is out of range");
}

} // namespace zentiq
