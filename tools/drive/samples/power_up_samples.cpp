/*
 * Registers makers for the destroy and double-up dialogs while globals are initialised; both
 * return constants, so neither reads the state of a game.
 */
#include "drive/samples.h"
#include "game_screen/double_up_offer/block_double_up_sreen_data.h"
#include "game_screen/powerups/power_up_destroy_dialog_data.h"

namespace zentiq {
namespace {

const bool added = addSamples({
    {ScreenType::PowerUpDestroyDialog, [] { return PowerUpDestroyDialogData{.maxExp = 9}; }},
    {ScreenType::BlockDoubleUpSreen, [] { return BlockDoubleUpSreenData{.currentBlockExp = 8, .doubleUpCost = 150}; }},
});

} // namespace
} // namespace zentiq
