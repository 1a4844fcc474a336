/*
 * Registers makers of fixed data for the pause, game-over and block-selection screens, as a side
 * effect of initialising a constant.
 */
#include "drive/samples.h"
#include "game_screen/game_over/game_over_screen_data.h"
#include "game_screen/pause/pause_screen_data.h"
#include "game_screen/start_block/block_selection_screen_data.h"

namespace zentiq {
namespace {

BlockSelectionScreenData startBlocks() {
    // Entries match by index: 10 and 100 both sit at 1.
    return {.blocksExp = {1, 10, 11, 12, 14, 15, 16}, .blocksCost = {0, 100, 200, 300, 400, 500, 600}};
}

const bool added = addSamples({
    {ScreenType::PauseScreen, [] { return PauseScreenData{}; }},
    {ScreenType::GameOverScreen, [] { return GameOverScreenData{.score = 48216}; }},
    {ScreenType::BlockSelectionScreen, startBlocks},
});

} // namespace
} // namespace zentiq
