/*
 * Paints a still block: the exponent and pictures go in first, then the colours, then the figure,
 * shown or transparent.
 */
#include "game_screen/blocks/block_dummy.h"

#include "app/ui/themes/theme_manager.h"

namespace zentiq {

void BlockDummy::Set(int exp) {
    Set(exp, themes().GetBlockTheme(exp), false);
}

void BlockDummy::Set(int exp, const BlockTheme& entry, bool hideText) {
    setLook(exp, entry);
    showColors();
    if (hideText)
        hideFigure();
    else
        showFigure();
}

} // namespace zentiq
