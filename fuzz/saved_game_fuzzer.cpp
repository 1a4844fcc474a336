#include "core/saved_game.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

// Reads a saved game as loading does, on the board sizes the game offers, and writes back what it could read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zentiq;
    SavedGame game;
    try {
        game = SavedGame::fromJson({reinterpret_cast<const char*>(data), size});
    } catch (const std::invalid_argument&) {
        return 0;
    }
    for (const BoardSize board : {BoardSize{8, 5}, BoardSize{7, 5}, BoardSize{9, 6}}) {
        try {
            game.validate(board, 6);
        } catch (const std::invalid_argument&) {
        }
    }
    // What was read must read back the same.
    const SavedGame again = SavedGame::fromJson(game.toJson());
    if (again.blocksList != game.blocksList || again.window.winMin != game.window.winMin ||
        again.window.winMax != game.window.winMax || again.maxBlockExp != game.maxBlockExp)
        std::abort();
    return 0;
}
